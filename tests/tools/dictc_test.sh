#!/usr/bin/env bash
# dictc: errors name file and line and leave no output behind; the output is
# replaced whole through a temporary file of its own, and only ever the
# output.
#   dictc_test.sh DICTC WORK_DIR
set -u
dictc=$1 dir=$2/dictc-cli
rm -rf "$dir" && mkdir -p "$dir"
fails=0 passes=0
fail() { echo "FAIL $1"; fails=$((fails + 1)); }
pass() { passes=$((passes + 1)); }
out="$dir/OUT.DIC" err="$dir/err"

# Files in the work folder other than the sources, the error file and the
# names given: a temporary file left behind shows up here.
strays() {  # strays NAME...
  local keep=" err $* " f strays=""
  for f in "$dir"/* "$dir"/.[!.]*; do
    [ -e "$f" ] || [ -L "$f" ] || continue
    f=${f##*/}
    case "$f" in *.txt) continue ;; esac
    case "$keep" in *" $f "*) continue ;; esac
    strays="$strays $f"
  done
  echo "$strays"
}

# check_error NAME SOURCE_TEXT EXPECTED_MESSAGE: the compile fails with exit
# 1, naming the line, and writes nothing.
check_error() {
  local name=$1 text=$2 message=$3 rc
  printf '%b' "$text" > "$dir/$name.txt"
  "$dictc" --lang en "$dir/$name.txt" "$out" 2>"$err" >/dev/null
  rc=$?
  if [ "$rc" != 1 ]; then fail "$name: exit $rc"; return; fi
  if ! grep -qF -- "$dir/$name.txt:$message" "$err"; then fail "$name: message $(cat "$err")"; return; fi
  if [ -n "$(strays)" ]; then fail "$name: left behind:$(strays)"; return; fi
  pass
}
check_error bad-escape '# c\n\nwalk\tandar \\q\n' '3: unknown escape \q'
check_error no-tab 'walk{V}\tandar\nwalk andar\n' '2: missing tab'
check_error unmappable 'a\tb\ncaf\xe2\x82\xac\tc\n' '2: character U+20AC'
check_error long-headword "$(printf 'a%.0s' {1..128})\\tx\\n" '1: headword longer than 127'
check_error raw-escape 'a\tb\nc\tred \x1b[31m\n' '2: control character U+001B in the entry'
check_error raw-style 'a\tb\nc\td\n\x01e\tf\n' '3: control character U+0001 in the headword'
check_error cr-only-control 'a\tb\rc\td\x07\re\tf\r' '2: control character U+0007 in the entry'
check_error open-brace 'a\tb\nwalk{V\tandar\n' '2: a { with no } after it'
check_error stray-brace 'a\tb\nwa}lk\tandar\n' '2: a } with no { before it'

# Line ends: LF, CR LF and a CR alone all end a record.
printf 'walk{V}\tandar\rgo{V}\tir\r\nbe{V}\tser\r' > "$dir/cr.txt"
"$dictc" --lang en "$dir/cr.txt" "$out" >"$dir/stdout" 2>"$err" && grep -q ': 3 headwords' "$dir/stdout" && pass ||
  fail "cr line ends: $(cat "$dir/stdout" "$err")"

# Warnings name the line; the compile goes on.
printf 'walk{V}\tandar\ncasa{99}\thouse\nwalk{V}\tcaminar\nb{0}\tb\nc{}\tc\n' > "$dir/warn.txt"
"$dictc" --lang en "$dir/warn.txt" "$out" >/dev/null 2>"$err"
rc=$?
want="dictc: warning: $dir/warn.txt:2: unknown code {99} in \"casa{99}\"
dictc: warning: $dir/warn.txt:3: headword \"walk{V}\" repeats line 1
dictc: warning: $dir/warn.txt:4: unknown code {0} in \"b{0}\"
dictc: warning: $dir/warn.txt:5: unknown code {} in \"c{}\""
[ "$rc" = 0 ] && [ "$(cat "$err")" = "$want" ] && pass || fail "warnings: exit $rc: $(cat "$err")"
printf 'casa{90}\thouse\ncasa{99}\thouse\ncasa{9}\thouse\nhablar{01}\tspeak\nluz{91}\tlight\n' > "$dir/warn-es.txt"
"$dictc" --lang es "$dir/warn-es.txt" "$out" >/dev/null 2>"$err"
want="dictc: warning: $dir/warn-es.txt:2: unknown code {99} in \"casa{99}\"
dictc: warning: $dir/warn-es.txt:3: unknown code {9} in \"casa{9}\""
[ "$(cat "$err")" = "$want" ] && pass || fail "spanish warnings: $(cat "$err")"
rm -f "$out"

# A good compile, then a failed one over it: the old file stays as it was.
printf 'walk{V}\tandar\nbe{be, is, was, being, been}\tser\n' > "$dir/good.txt"
if "$dictc" --lang en "$dir/good.txt" "$out" >"$dir/stdout" 2>"$err" && grep -q '2 headwords' "$dir/stdout"; then
  pass
else
  fail "good: $(cat "$dir/stdout" "$err")"
fi
rm -f "$dir/stdout"
cp "$out" "$dir/before.bin"
printf 'walk\n' > "$dir/bad.txt"
"$dictc" --lang en "$dir/bad.txt" "$out" 2>/dev/null && fail "bad over good: exit 0"
cmp -s "$out" "$dir/before.bin" && [ -z "$(strays OUT.DIC before.bin)" ] && pass ||
  fail "bad over good: output changed or left:$(strays OUT.DIC before.bin)"

"$dictc" --lang en "$dir/missing.txt" "$dir/M.DIC" 2>"$err"
[ $? = 1 ] && grep -qF "$dir/missing.txt: cannot open: No such file or directory" "$err" && [ ! -e "$dir/M.DIC" ] &&
  pass || fail "missing: $(cat "$err")"
"$dictc" --lang fr "$dir/good.txt" "$dir/M.DIC" 2>/dev/null
[ $? = 2 ] && [ ! -e "$dir/M.DIC" ] && pass || fail "usage: exit code"

# Outputs that cannot be written: exit 2 with the reason, nothing touched.
# check_output NAME OUTPUT MESSAGE
check_output() {
  local name=$1 output=$2 message=$3 rc
  "$dictc" --lang en "$dir/good.txt" "$output" >/dev/null 2>"$err"
  rc=$?
  [ "$rc" = 2 ] && grep -qF -- "$message" "$err" && pass || fail "$name: exit $rc: $(cat "$err")"
}
# (A pipe of the work folder stands for any special file: the test never
# names a system device as the output, which a faulty dictc run as root
# would replace.)
mkdir -p "$dir/folder.DIC"
mkfifo "$dir/pipe.DIC"
check_output folder "$dir/folder.DIC" "dictc: $dir/folder.DIC: is a directory"
check_output pipe "$dir/pipe.DIC" "dictc: $dir/pipe.DIC: not a regular file"
[ -p "$dir/pipe.DIC" ] && pass || fail "pipe: replaced"
check_output no-folder "$dir/nowhere/OUT.DIC" "cannot create a temporary file in $dir/nowhere: No such file or directory"
rm -rf "$dir/folder.DIC" "$dir/pipe.DIC"

# Standard output that cannot be written: after the dictionary was written
# only its summary is lost (exit 0 and a warning); --version fails.
rm -f "$out"
"$dictc" --lang en "$dir/good.txt" "$out" >/dev/full 2>"$err"
[ $? = 0 ] && [ -s "$out" ] &&
  grep -qx 'dictc: warning: the dictionary was written, its summary was not: cannot write the output: No space left on device' "$err" &&
  pass || fail "stdout full: $(cat "$err")"
"$dictc" --version >/dev/full 2>"$err"
[ $? = 2 ] && grep -qx 'dictc: cannot write the output: No space left on device' "$err" && pass ||
  fail "version to a full stdout: $(cat "$err")"

# The output is never the source itself, whatever its name.
cp "$dir/good.txt" "$dir/source.txt"
ln "$dir/source.txt" "$dir/hard.DIC"
ln -s source.txt "$dir/soft.DIC"
for output in "$dir/source.txt" "$dir/hard.DIC" "$dir/soft.DIC" "$dir/../dictc-cli/./source.txt"; do
  "$dictc" --lang en "$dir/source.txt" "$output" >/dev/null 2>"$err"
  rc=$?
  [ "$rc" = 2 ] && grep -qF "dictc: $output: is the source file itself" "$err" && cmp -s "$dir/source.txt" "$dir/good.txt" &&
    pass || fail "same file $output: exit $rc: $(cat "$err")"
done
rm -f "$dir/hard.DIC" "$dir/soft.DIC"

# Links planted where a temporary file might be looked for are never
# followed: the file they point at and the links stay as they were. A link
# at the output itself is replaced by the new file.
printf 'precious\n' > "$dir/victim.bin"
planted=(OUT.DIC.tmp OUT.tmp .OUT.DIC.tmp .OUT.DIC OUT.DIC~ OUT.DIC.new)
for name in "${planted[@]}"; do ln -s victim.bin "$dir/$name"; done
rm -f "$out"
"$dictc" --lang en "$dir/good.txt" "$out" >/dev/null 2>"$err" && pass || fail "planted links: $(cat "$err")"
ok=1
for name in "${planted[@]}"; do [ "$(readlink "$dir/$name")" = victim.bin ] || ok=0; done
[ "$ok" = 1 ] && [ "$(cat "$dir/victim.bin")" = precious ] && [ -f "$out" ] && [ ! -L "$out" ] &&
  [ -z "$(strays OUT.DIC victim.bin before.bin "${planted[@]}")" ] && pass || fail "planted links followed or changed"
for name in "${planted[@]}"; do rm -f "$dir/$name"; done
ln -sf victim.bin "$out"
"$dictc" --lang en "$dir/good.txt" "$out" >/dev/null 2>"$err"
[ "$(cat "$dir/victim.bin")" = precious ] && [ -f "$out" ] && [ ! -L "$out" ] && cmp -s "$out" "$dir/before.bin" &&
  pass || fail "link at the output: $(cat "$err")"

# Two compiles to one output at once: each writes a file of its own, so the
# output ends up exactly one of the two dictionaries, never a mixture.
awk 'BEGIN { for (i = 0; i < 40000; i++) printf "w%06d{N}\tentry number %d of the big one\n", i, i }' > "$dir/big.txt"
"$dictc" --lang en "$dir/big.txt" "$dir/big.bin" >/dev/null && pass || fail "big compile"
for trial in 1 2 3; do
  "$dictc" --lang en "$dir/big.txt" "$out" >/dev/null 2>"$err" &
  big=$!
  "$dictc" --lang en "$dir/good.txt" "$out" >/dev/null 2>>"$err"
  small=$?
  wait "$big"
  bigrc=$?
  if [ "$small" = 0 ] && [ "$bigrc" = 0 ] && { cmp -s "$out" "$dir/big.bin" || cmp -s "$out" "$dir/before.bin"; } &&
    [ -z "$(strays OUT.DIC victim.bin before.bin big.bin)" ]; then
    pass
  else
    fail "concurrent compiles, trial $trial: $small $bigrc $(cat "$err") left:$(strays OUT.DIC victim.bin before.bin big.bin)"
  fi
done

# The full check of a compiled file: sound, and a file that is none.
"$dictc" --check --lang en "$dir/big.bin" >"$dir/check-stdout.txt" 2>"$err"
[ $? = 0 ] && grep -q ": 40000 headwords, .* form records: sound$" "$dir/check-stdout.txt" && pass ||
  fail "check of a sound file: $(cat "$dir/check-stdout.txt" "$err")"
"$dictc" --check --lang en "$dir/good.txt" >/dev/null 2>"$err"
[ $? = 1 ] && grep -q 'not a dictionary' "$err" && pass || fail "check of a source file: $(cat "$err")"

# The finder's index of a compiled file, beside it; a file that is none is
# refused, and so are missing arguments.
"$dictc" --index --lang en "$dir/big.bin" >"$dir/index-stdout.txt" 2>"$err"
[ $? = 0 ] && [ -s "$dir/big.FIX" ] && [ ! -s "$dir/index-stdout.txt" ] && pass ||
  fail "index of a sound file: $(cat "$dir/index-stdout.txt" "$err")"
rm -f "$dir/big.FIX"
"$dictc" --index --lang en "$dir/good.txt" >/dev/null 2>"$err"
[ $? = 1 ] && grep -q 'not a dictionary' "$err" && [ ! -e "$dir/good.FIX" ] && pass ||
  fail "index of a source file: $(cat "$err")"
"$dictc" --index "$dir/big.bin" >/dev/null 2>"$err"
[ $? = 2 ] && grep -q 'cannot tell the language' "$err" && pass || fail "index without a language: $(cat "$err")"
for args in "--index" "--index --lang xx $dir/big.bin" "--index --lang en"; do
  # shellcheck disable=SC2086
  "$dictc" $args >/dev/null 2>"$err"
  [ $? = 2 ] && grep -q 'usage: dictc' "$err" && pass || fail "usage $args: $(cat "$err")"
done

# under_limit KB COMMAND...: runs the command with its address space cut
# to KB, except in a sanitizer build, whose shadow memory needs far more
# address space than any limit worth testing (there the bound is not
# checked, the rest is).
under_limit() {
  local kb=$1
  shift
  if ldd "$1" 2>/dev/null | grep -q 'libasan\|libubsan'; then "$@"; else (ulimit -v "$kb"; exec "$@"); fi
}

# Past what the format can hold: more headwords than the form index can
# name, and a line longer than any record. Both are refused with the limit
# named (the line by its number), exit 2 and 1, and nothing written; a line
# of 200 MB is refused without holding it.
cp "$dir/before.bin" "$out"
awk 'BEGIN { for (i = 0; i < 70000; i++) printf "w%06d\tx\n", i }' > "$dir/toomany.txt"
"$dictc" --lang en "$dir/toomany.txt" "$out" >/dev/null 2>"$err"
rc=$?
if [ "$rc" = 2 ] && grep -qF 'more than 65536 headwords' "$err" && cmp -s "$out" "$dir/before.bin" &&
  [ -z "$(strays OUT.DIC victim.bin before.bin big.bin)" ]; then pass; else fail "too many headwords: exit $rc $(cat "$err")"; fi
{ printf 'a\tb\nc\t'; head -c 200000000 /dev/zero | tr '\0' 'x'; printf '\n'; } > "$dir/longline.txt"
under_limit 300000 "$dictc" --lang en "$dir/longline.txt" "$out" >/dev/null 2>"$err"
rc=$?
if [ "$rc" = 1 ] && grep -qF "longline.txt:2: line longer than 65536 bytes" "$err" && cmp -s "$out" "$dir/before.bin"; then
  pass
else
  fail "200 MB line: exit $rc $(head -c 300 "$err")"
fi
rm -f "$dir/longline.txt" "$dir/toomany.txt"

# A compile killed at any moment leaves no temporary file behind.
for delay in 0.05 0.2 0.5 1; do
  "$dictc" --lang en "$dir/big.txt" "$dir/KILLED.DIC" >/dev/null 2>&1 &
  pid=$!
  sleep "$delay"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  left=$(strays OUT.DIC KILLED.DIC victim.bin before.bin big.bin)
  [ -z "$left" ] && pass || fail "killed after ${delay}s: left$left"
done

echo "$passes passed, $fails failed"
[ "$fails" = 0 ]
