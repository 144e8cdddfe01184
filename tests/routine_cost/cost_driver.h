// What every routine cost driver shares (tests/cost/ of each gauge):
// the program's main, which reads N (the first argument, 1000 without one),
// calls the driver's cost_setup() once and its cost_round(i) for i from 0
// to N - 1, and prints the sum of what the rounds returned, so that no call
// can be dropped as unused. scripts/routine-cost divides each routine's
// instructions by N, so a round calls each routine of the plan once (or as
// many times as the plan says). With --routines it prints the plan,
// cost_routines, and calls nothing.
#pragma once

// The plan: the routines a round calls, separated by spaces, as
// scripts/routine-cost counts them. name/K is a routine a round calls K
// times; a-b is a's count less b's (a routine without the system function
// it calls). Stated beside the calls, in the driver, so that a gauge copied
// with its routines renamed (scripts/new-gauge) names them anew here too.
extern const char cost_routines[];

// Once, before the first round: the host's buffers and tables the routines
// need. A driver that needs none defines it empty.
void cost_setup();

// Round i's calls; returns the sum of the routines' results.
double cost_round(long i);
