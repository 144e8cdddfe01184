# The Wine prefix of the project's Windows programs, for the scripts that
# source this: GAUGE_WINEPREFIX, else ~/.wine-gauges.
wine_prefix=${GAUGE_WINEPREFIX:-${HOME:-/tmp}/.wine-gauges}
