#!/usr/bin/env bash
# Runs a Windows program under Wine, for CMake and ctest:
#   wine-run.sh WINE_HOME PROGRAM [ARGUMENT...]
# The Wine prefix is WINE_HOME/prefix, with HOME pointed at WINE_HOME: a new
# prefix links "My Documents" and the other user folders into HOME, so the
# real home folder is never written. The first run makes the prefix; later
# runs, also parallel ones, share it. Delete WINE_HOME for a fresh one.
set -euo pipefail

home=$1
shift
mkdir -p "$home"
home=$(cd "$home" && pwd)

export HOME=$home
export WINEPREFIX=$home/prefix
export WINEDEBUG=-all
# No .NET or browser engine: a new prefix would otherwise offer to install them.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Test programs never need a screen; without one Wine opens no window either.
unset DISPLAY WAYLAND_DISPLAY

ready=$WINEPREFIX/.terrasow-ready
if [ ! -e "$ready" ]; then
    exec 9>"$home/.prefix-lock"
    flock 9
    if [ ! -e "$ready" ]; then
        if ! wineboot --init >"$home/wineboot.log" 2>&1; then
            echo "wine-run.sh: could not make the Wine prefix $WINEPREFIX:" >&2
            cat "$home/wineboot.log" >&2
            exit 1
        fi
        # The server wineboot started lingers a few seconds before it ends; a
        # program started meanwhile may reach a server on its way out and fail
        # at once, without a word. Let it end first.
        wineserver -w
        touch "$ready"
    fi
    exec 9>&-
fi

# A run of programs shares one server, which lingers 30 s after its last
# program: a server that ends as its last program goes may be reached by the
# next one on its way out, which then fails at once without a word. A new
# server starts Wine's own services (services.exe, rpcss and the rest) with
# its first program, and they keep that program's output open until the
# server ends: whoever reads it (ctest) would wait those 30 s, or for the whole
# run. So the services start here, on no output, one run at a time. Neither
# the server nor the services may inherit the lock, or no later run gets it.
exec 8>"$home/.server-lock"
flock 8
if wineserver -p30 </dev/null >/dev/null 2>&1 8>&-; then
    wine cmd.exe /c exit </dev/null >/dev/null 2>&1 8>&- || true
fi
exec 8>&-

exec wine "$@"
