#!/usr/bin/env bash
# mkhelp driven as the build drives it: both outputs from a good source, and
# a bad source, a missing one, an unwritable folder and a wrong command line
# refused with a message naming the file (and the line) and the exit status
# 1 (2 for usage), leaving nothing behind.
#   mkhelp_test.sh MKHELP WORKDIR
set -u
mkhelp=$1
work=$2/mkhelp-test
rm -rf "$work"
mkdir -p "$work/html"
fails=0 passes=0
pass() { passes=$((passes + 1)); }
fail() { echo "FAIL $*"; fails=$((fails + 1)); }

printf 'Title: T\nTopic: main | Main\nText.\nSee: other\nTopic: other | Other\nMore.\n' > "$work/good.txt"
printf 'Title: T\nTopic: main | Main\nText.\nSee: nowhere\n' > "$work/bad.txt"

if "$mkhelp" "$work/good.txt" "$work/out.hlp" && [ -s "$work/out.hlp" ]; then pass; else fail "good source: no .HLP"; fi
if "$mkhelp" --html "$work/good.txt" "$work/html" OUT.CHM; then
  names="$(cd "$work/html" && ls | sort | tr '\n' ' ')"
  want="contents.hhc glossa.hhp help.css index.hhk main.htm other.htm "
  [ "$names" = "$want" ] && pass || fail "--html wrote: $names (want $want)"
  grep -q '^Compiled file=OUT.CHM' "$work/html/glossa.hhp" && pass || fail "the project compiles into another file"
else
  fail "good source: --html failed"
fi

# case: arguments | status | message on stderr
while IFS='|' read -r args status message; do
  [ -z "$args" ] && continue
  rm -rf "$work/html2"
  mkdir -p "$work/html2"
  err="$(eval "\"$mkhelp\" $args" 2>&1 >/dev/null)"
  rc=$?
  if [ "$rc" != "$status" ] || [[ "$err" != *"$message"* ]]; then
    fail "mkhelp $args: status $rc, said \"$err\" (want $status, \"$message\")"
  else
    pass
  fi
  [ -z "$(ls -A "$work/html2")" ] || [ "$status" = 0 ] || fail "mkhelp $args left files: $(ls "$work/html2")"
done <<CASES
"$work/bad.txt" "$work/bad.hlp"|1|mkhelp: $work/bad.txt: line 4: See: names no topic 'nowhere'
--html "$work/bad.txt" "$work/html2" X.CHM|1|mkhelp: $work/bad.txt: line 4: See: names no topic 'nowhere'
--html "$work/missing.txt" "$work/html2" X.CHM|1|mkhelp: $work/missing.txt: cannot read
--html "$work/good.txt" "$work/no/such/folder" X.CHM|1|mkhelp: $work/no/such/folder/glossa.hhp
--html "$work/good.txt" "$work/html2"|2|usage: mkhelp SOURCE OUTPUT
"$work/good.txt"|2|usage: mkhelp SOURCE OUTPUT
CASES
[ ! -e "$work/bad.hlp" ] && pass || fail "a bad source left a .HLP"

echo "$passes passed, $fails failed"
[ "$fails" = 0 ]
