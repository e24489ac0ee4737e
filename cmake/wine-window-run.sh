#!/usr/bin/env bash
# Runs a Windows program that opens windows under Wine, for ctest and the
# scripts, in a virtual X display of its own and a new Wine prefix:
#   wine-window-run.sh WINE_HOME PROGRAM [ARGUMENT...]
# A PROGRAM ending in .exe runs under Wine; any other is a command of this
# system, run with the display and the prefix set, that starts its own
# Windows programs with wine. WINE_HOME is emptied and becomes HOME and the
# prefix's documents folder, as with wine-run.sh. TERRASOW_WINE_DPI, when
# set, is the screen's dots per inch. The prefix is made inside the display:
# one made without a display would serve every later window with no display
# driver at all.
set -euo pipefail

if [ -z "${TERRASOW_WINE_DISPLAY_UP:-}" ]; then
    export TERRASOW_WINE_DISPLAY_UP=1
    exec xvfb-run -a -s "-screen 0 1920x1200x24" "$0" "$@"
fi

home=$1
shift
rm -rf "$home"
mkdir -p "$home"
home=$(cd "$home" && pwd)

export HOME=$home
export WINEPREFIX=$home/prefix
export WINEDEBUG=-all
# No .NET or browser engine: a new prefix would otherwise offer to install them.
export WINEDLLOVERRIDES="mscoree,mshtml="

if ! wineboot --init >"$home/wineboot.log" 2>&1; then
    echo "wine-window-run.sh: could not make the Wine prefix $WINEPREFIX:" >&2
    cat "$home/wineboot.log" >&2
    exit 1
fi
# Wine's own fonts (Tahoma, and Marlett for the title bar's buttons) in the
# prefix's font folder, where Debian's Wine looks for them: it does not look
# in its data folder.
if [ -d /usr/share/wine/fonts ]; then
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
fi
# The display has no window manager, so Wine is asked to manage its windows
# itself: it then draws their title bars, and waits for no manager's answer
# when a window shows or goes.
{
    echo 'REGEDIT4'
    echo
    echo '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]'
    echo '"Managed"="N"'
    if [ -n "${TERRASOW_WINE_DPI:-}" ]; then
        echo
        echo '[HKEY_CURRENT_USER\Control Panel\Desktop]'
        printf '"LogPixels"=dword:%08x\n' "$TERRASOW_WINE_DPI"
    fi
} >"$home/display.reg"
wine regedit /S "$home/display.reg" >>"$home/wineboot.log" 2>&1
# Every process of the boot gone, so that the program's windows meet a
# desktop made for this display and this resolution.
wineserver -w

status=0
case $1 in
*.exe) wine "$@" || status=$? ;;
*) "$@" || status=$? ;;
esac
# Whatever the program left running goes with this prefix's server.
wineserver -k 2>/dev/null || true
exit $status
