#!/usr/bin/env bash
# dictc: errors name file and line, exit non-zero and leave no output behind.
#   dictc_test.sh DICTC WORK_DIR
set -u
dictc=$1 dir=$2/dictc-cli
rm -rf "$dir" && mkdir -p "$dir"
fails=0 passes=0
fail() { echo "FAIL $1"; fails=$((fails + 1)); }
pass() { passes=$((passes + 1)); }
out="$dir/OUT.DIC" err="$dir/err"

# check NAME SOURCE_TEXT EXPECTED_MESSAGE: the compile fails naming the line.
check_error() {
  local name=$1 text=$2 message=$3 rc
  printf '%b' "$text" > "$dir/$name.txt"
  "$dictc" --lang en "$dir/$name.txt" "$out" 2>"$err" >/dev/null
  rc=$?
  if [ "$rc" = 0 ]; then fail "$name: exit 0"; return; fi
  if ! grep -qF -- "$dir/$name.txt:$message" "$err"; then fail "$name: message $(cat "$err")"; return; fi
  if [ -e "$out" ] || [ -e "$out.tmp" ]; then fail "$name: output left behind"; return; fi
  pass
}
check_error bad-escape '# c\n\nwalk\tandar \\q\n' '3: unknown escape \q'
check_error no-tab 'walk{V}\tandar\nwalk andar\n' '2: missing tab'
check_error unmappable 'a\tb\ncaf\xe2\x82\xac\tc\n' '2: character U+20AC'
check_error long-headword "$(printf 'a%.0s' {1..128})\\tx\\n" '1: headword longer than 127'

# A good compile, then a failed one over it: the old file stays as it was.
printf 'walk{V}\tandar\nbe{be, is, was, being, been}\tser\n' > "$dir/good.txt"
if "$dictc" --lang en "$dir/good.txt" "$out" >"$dir/stdout" 2>"$err" && grep -q '2 headwords' "$dir/stdout"; then
  pass
else
  fail "good: $(cat "$dir/stdout" "$err")"
fi
cp "$out" "$dir/before"
printf 'walk\n' > "$dir/bad.txt"
"$dictc" --lang en "$dir/bad.txt" "$out" 2>/dev/null && fail "bad over good: exit 0"
cmp -s "$out" "$dir/before" && [ ! -e "$out.tmp" ] && pass || fail "bad over good: output changed"

"$dictc" --lang en "$dir/missing.txt" "$dir/M.DIC" 2>"$err" && fail "missing: exit 0"
grep -qF "$dir/missing.txt" "$err" && [ ! -e "$dir/M.DIC" ] && pass || fail "missing: $(cat "$err")"
"$dictc" --lang fr "$dir/good.txt" "$dir/M.DIC" 2>/dev/null
[ $? = 2 ] && [ ! -e "$dir/M.DIC" ] && pass || fail "usage: exit code"

echo "$passes passed, $fails failed"
[ "$fails" = 0 ]
