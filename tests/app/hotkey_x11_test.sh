#!/usr/bin/env bash
# The popup's hotkey pressed as a user presses it, through the X server
# (the Windows tests post WM_HOTKEY to the window instead): with a word on
# the clipboard, Ctrl+Alt+G shows the popup while the main window stays
# where it was. Runs in the test prefix on the test display that
# scripts/test starts (DISPLAY and WINEPREFIX set), alone, since it runs
# the program in a folder of its own.
#   hotkey_x11_test.sh RUN_FOLDER WORK_FOLDER
set -u
run=$1 work=$2/hotkey-x11
fails=0 passes=0
fail() { echo "FAIL $1"; fails=$((fails + 1)); }
pass() { passes=$((passes + 1)); }
[ -n "${DISPLAY:-}" ] || { echo "hotkey_x11_test: no DISPLAY"; exit 1; }
rm -rf "$work" && mkdir -p "$work"
cp "$run"/GLOSSA.EXE "$run"/*.DIC "$run"/DICTFONT.FON "$work"/
# wait_for SECONDS COMMAND...: polls until the command succeeds.
wait_for() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -ge "$end" ] && return 1
    sleep 0.1
  done
}
window() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
wine reg delete 'HKCU\Software\Glossa' /f >/dev/null 2>&1
(cd "$work" && exec wine GLOSSA.EXE) >/dev/null 2>&1 &
program=$!
wait_for 60 window "Orb Bilingual Dictionary" && pass || fail "the main window does not show"
window Glossa && fail "a popup before the key" || pass
# xclip serves the selection until it is killed: in the foreground (-quiet),
# in the background of this script, its output away from ctest's pipe.
printf 'tuvieron' > "$work/word.txt"
xclip -quiet -selection clipboard "$work/word.txt" >/dev/null 2>&1 &
clipboard=$!
# The hotkey is registered once the main window runs its loop.
for _ in $(seq 30); do
  xdotool key ctrl+alt+g
  wait_for 1 window Glossa && break
done
window Glossa && pass || fail "Ctrl+Alt+G through the X server shows no popup"
window "Orb Bilingual Dictionary" && pass || fail "the main window went away"
kill "$clipboard" 2>/dev/null
# Ended through the prefix's own server, which goes on serving the tests
# after this one.
wine taskkill /IM GLOSSA.EXE /F >/dev/null 2>&1
ended() { ! kill -0 "$program" 2>/dev/null; }
wait_for 20 ended || { fail "the program does not end when closed"; kill "$program" 2>/dev/null; }
wait "$program" "$clipboard" 2>/dev/null
wine reg delete 'HKCU\Software\Glossa' /f >/dev/null 2>&1
echo "$passes passed, $fails failed"
[ "$fails" = 0 ]
