#!/usr/bin/env bash
# The installer and the portable zip that scripts/dist made, under Wine, each
# in a Wine prefix made fresh for this run under build/dist-test:
#   - the installer runs silently (/S) and puts every file, and only those,
#     in C:\Program Files\Glossa, a Start-menu shortcut working in that
#     folder, and the Add/Remove Programs entry in the 64-bit registry view;
#   - the installed program, started in the shortcut's working folder, shows
#     its main dialog and looks a word up (build/win/bin/dist_probe.exe);
#   - the uninstaller runs silently and leaves no folder, shortcut or key;
#   - the zip, unpacked into a folder of a clean prefix, holds the same files
#     and the program starts and looks a word up from there.
#   tests/dist/dist_test.sh          (after scripts/build and scripts/dist)
# The prefixes are removed after a run that passed, kept after one that
# failed.
set -u
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$root"
fails=0 passes=0
fail() { echo "FAIL $*"; fails=$((fails + 1)); }
pass() { passes=$((passes + 1)); }
# check NAME COMMAND...: passes when the command succeeds.
check() {
  local name=$1
  shift
  if "$@"; then pass; else fail "$name"; fi
}
not() { ! "$@"; }

version="$(build/native/bin/glossa --version | awk '{print $2}')"
setup="$root/dist/glossa-$version-setup.exe"
zip="$root/dist/glossa-$version-win64.zip"
stage="$root/build/dist/stage"
probe="$root/build/win/bin/dist_probe.exe"
for f in "$setup" "$zip" "$probe"; do
  [ -f "$f" ] || { echo "dist_test: no $f (run scripts/build and scripts/dist first)"; exit 1; }
done
# The files both carry: what scripts/dist staged.
mapfile -t files < <(cd "$stage" && ls | grep -v '^files\.nsh$')
[ "${#files[@]}" -ge 5 ] || { echo "dist_test: $stage holds ${#files[@]} files"; exit 1; }

work="$root/build/dist-test"
rm -rf "$work"
mkdir -p "$work"
# Wine would otherwise add the shortcut to the Linux desktop's menus.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export GLOSSA_WINEPREFIX="$work/prefix-install"
# shellcheck source=../../scripts/wine-env
. "$root/scripts/wine-env"
zip_prefix="$work/prefix-zip"
stop() {
  WINEPREFIX="$zip_prefix" wineserver -k >/dev/null 2>&1 || true
  WINEPREFIX="$GLOSSA_WINEPREFIX" wine_env_stop
}
trap stop EXIT
wine_env_start
timeout 60 wineserver -w
# The zip's prefix is a copy of the fresh one, taken before anything runs.
cp -a "$WINEPREFIX" "$zip_prefix"

# polls CONDITION... every 0.2 s, up to SECONDS; false when it never held.
wait_for() {
  local seconds=$1
  shift
  local end=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -ge "$end" ] && return 1
    sleep 0.2
  done
}

uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Glossa'
# reg_value NAME: the value NAME of the uninstall key, as reg query shows it.
reg_value() {
  wine reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' |
    sed -n "s/^    $1    REG_[A-Z_]*    //p"
}
key_exists() { wine reg query "$1" >/dev/null 2>&1; }
same_files() {  # same_files DIR: DIR holds the staged files, byte for byte
  local f
  for f in "${files[@]}"; do cmp -s "$stage/$f" "$1/$f" || { echo "  $f differs or is missing"; return 1; }; done
}
only_files() {  # only_files DIR EXTRA...: nothing in DIR but the staged files and EXTRA
  local want have
  want="$(printf '%s\n' "${files[@]}" "${@:2}" | sort)"
  have="$(cd "$1" && ls | sort)"
  [ "$want" = "$have" ] || { echo "  holds: $(echo $have)"; return 1; }
}

echo "== licences and text files"
# Windows text files: every line ends in CR LF.
crlf_text() { [ -s "$1" ] && ! tr -d '\r' < "$1" | cmp -s - "$1" && ! grep -q $'[^\r]$' "$1"; }
same_text() { tr -d '\r' < "$1" | cmp -s - "$2"; }
for f in "${files[@]}"; do
  case "$f" in *.TXT | *.txt) check "$f has CRLF line ends" crlf_text "$stage/$f" ;; esac
done
check "LICENSES.TXT is data/LICENSES.md" same_text "$stage/LICENSES.TXT" data/LICENSES.md
check "FONT-LICENSE.TXT is the DejaVu licence" same_text "$stage/FONT-LICENSE.TXT" data/font/LICENSE-DejaVu.txt
gpl_files=("$stage"/GPL-*.TXT)
gpl="$(basename "${gpl_files[0]}" .TXT)"
check "one GPL text, the full one of the version data/LICENSES.md names" \
  eval '[ ${#gpl_files[@]} = 1 ] && same_text "${gpl_files[0]}" "/usr/share/common-licenses/$gpl" &&
    grep -q "GNU General Public License, version ${gpl#GPL-}" data/LICENSES.md'
check "README.txt names the version" grep -q "Glossa $version" "$stage/README.txt"

echo "== installer $(basename "$setup")"
folder="$WINEPREFIX/drive_c/Program Files/Glossa"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Glossa - Orb Bilingual Dictionary.lnk"
# A silent installer asks nothing: a dialog would hold it until the timeout.
check "silent install ends with status 0" timeout 120 wine "$setup" /S
timeout 60 wineserver -w
check "installed files" same_files "$folder"
check "nothing else installed" only_files "$folder" UNINSTALL.EXE UNINSTALL.LST
check "the list of installed files names each" \
  eval '[ "$(tr -d "\r" < "$folder/UNINSTALL.LST" | sort)" = "$(printf "%s\n" "${files[@]}" | sort)" ]' 
if link="$(python3 tests/dist/shortcut.py "$shortcut")"; then
  check "shortcut target" [ "${link%%$'\t'*}" = 'C:\Program Files\Glossa\GLOSSA.EXE' ]
  workdir="${link#*$'\t'}"
  check "shortcut working folder" [ "$workdir" = 'C:\Program Files\Glossa' ]
else
  fail "Start-menu shortcut $shortcut"
  workdir='C:\Program Files\Glossa'
fi
while IFS='|' read -r name want; do
  got="$(reg_value "$name")"
  [ "$got" = "$want" ] && pass || fail "registry $name: \"$got\", want \"$want\""
done <<EOF
DisplayName|Glossa (Orb Bilingual Dictionary)
DisplayVersion|$version
Publisher|Glossa project
InstallLocation|C:\\Program Files\\Glossa
DisplayIcon|C:\\Program Files\\Glossa\\GLOSSA.EXE,0
UninstallString|"C:\\Program Files\\Glossa\\UNINSTALL.EXE"
EOF
# Written to the 64-bit view, not to the one of 32-bit programs.
check "no entry in the 32-bit registry view" \
  not key_exists 'HKLM\Software\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall\Glossa'
check "installed program looks a word up" timeout 120 wine "$probe" "$workdir"

echo "== upgrade while the program runs"
# The running copy is closed and every file replaced: an older GLOSSA.EXE
# would stay otherwise (a running program's file cannot be written).
printf 'old' > "$folder/ENGLSPAN.DIC"
(cd "$folder" && exec wine GLOSSA.EXE) >/dev/null 2>&1 &
running=$!
window_up() { xdotool search --name "Orb Bilingual Dictionary" >/dev/null 2>&1; }
check "the program is running" wait_for 60 window_up
check "silent upgrade over the running copy ends with status 0" timeout 120 wine "$setup" /S
check "the running copy was closed" wait_for 30 not window_up
wait "$running" 2>/dev/null
timeout 60 wineserver -w
check "upgrade replaced every file" same_files "$folder"

echo "== uninstaller"
# The uninstaller runs from a copy of itself in the temporary folder and
# returns at once: wait until what it removes is gone.
gone() { [ ! -e "$folder" ] && [ ! -e "$shortcut" ] && ! key_exists "$uninstall_key"; }
check "silent uninstall starts" timeout 60 wine "$folder/UNINSTALL.EXE" /S
check "uninstall removes folder, shortcut and registry key" wait_for 60 gone
timeout 60 wineserver -w
check "nothing left after the uninstaller has ended" gone

echo "== installer with the user's files"
# A chosen folder that holds files of the user's gets a Glossa folder of its
# own inside; install and uninstall leave the user's files byte for byte.
projects="$WINEPREFIX/drive_c/Projects"
mkdir -p "$projects"
printf 'my own notes\r\n' > "$projects/README.txt"
printf 'mine\r\n' > "$projects/LICENSES.TXT"
cp "$projects/README.txt" "$work/readme.before"
check "silent install into a folder of the user's ends with status 0" timeout 120 wine "$setup" /S '/D=C:\Projects'
timeout 60 wineserver -w
check "installed into a Glossa folder inside it" same_files "$projects/Glossa"
check "the user's README.txt untouched by install" cmp -s "$projects/README.txt" "$work/readme.before"
check "install location" [ "$(reg_value InstallLocation)" = 'C:\Projects\Glossa' ]
timeout 60 wine "$projects/Glossa/UNINSTALL.EXE" /S
check "uninstall removes its own folder" wait_for 60 eval '[ ! -e "$projects/Glossa" ]'
timeout 60 wineserver -w
check "the user's README.txt untouched by uninstall" cmp -s "$projects/README.txt" "$work/readme.before"
check "the user's LICENSES.TXT untouched" [ "$(cat "$projects/LICENSES.TXT")" = "$(printf 'mine\r\n')" ]

echo "== installer that cannot write"
# A file it must write cannot be (an earlier install whose GLOSSA.EXE is a
# folder now): a non-zero exit, and neither a shortcut nor an Add/Remove
# entry pointing at what is not there.
blocked="$WINEPREFIX/drive_c/Blocked"
mkdir -p "$blocked/GLOSSA.EXE"
printf 'GLOSSA.EXE\r\n' > "$blocked/UNINSTALL.LST"
timeout 120 wine "$setup" /S '/D=C:\Blocked'
status=$?
timeout 60 wineserver -w
refused() { [ "$status" != 0 ] && [ "$status" != 124 ]; }  # 124: the timeout, a hang
check "silent install that cannot write exits non-zero" refused
check "no shortcut for files not installed" not test -e "$shortcut"
check "no Add/Remove entry for files not installed" not key_exists "$uninstall_key"

echo "== zip $(basename "$zip")"
wineserver -k >/dev/null 2>&1 || true
export WINEPREFIX="$zip_prefix"
unpacked="$WINEPREFIX/drive_c/Glossa portable"
check "zip unpacks" python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' \
  "$zip" "$unpacked"
check "zip files" same_files "$unpacked"
check "nothing else in the zip" only_files "$unpacked"
check "unpacked program looks a word up" timeout 120 wine "$probe" 'C:\Glossa portable'
check "the zip registers nothing" not key_exists "$uninstall_key"

echo "$passes passed, $fails failed"
[ "$fails" = 0 ] || { echo "dist_test: the prefixes are kept in $work"; exit 1; }
# Two prefixes take over a gigabyte: gone once nothing in them needs a look.
stop
trap - EXIT
rm -rf "$work"
