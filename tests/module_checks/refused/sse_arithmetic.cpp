// Built with SSE2 and P6 code generation so that the instruction check has
// something to refuse: scalar double arithmetic in xmm registers and a
// conditional move.
double scaled(double value, double factor) { return value * factor; }
int larger(int a, int b) { return a > b ? a : b; }
