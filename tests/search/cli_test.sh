#!/usr/bin/env bash
# The glossa command line: answers, exit codes and messages.
#   cli_test.sh GLOSSA FIXTURE_DIR ENGLISH_SOURCE
set -u
glossa=$1 dir=$2 source=$3
fails=0 passes=0
check() {  # check NAME EXPECTED_STATUS EXPECTED_STDOUT -- ARGS...
  local name=$1 status=$2 expected=$3
  shift 4
  local out rc
  out=$("$glossa" "$@" 2>/tmp/glossa-cli-err.$$)
  rc=$?
  if [ "$rc" != "$status" ] || [ "$out" != "$expected" ]; then
    echo "FAIL $name: status $rc (want $status)"; echo "  got:  $(printf %q "$out")"; echo "  want: $(printf %q "$expected")"
    fails=$((fails + 1))
  else
    passes=$((passes + 1))
  fi
}
en="$dir/ENGLSPAN.DIC" es="$dir/SPANENGL.DIC"
check lookup-one 0 "go" -- lookup --dict "$en" went
check lookup-many 0 "$(printf 'went:\ngo\nwalks:\nwalk\nwalk\nxyz:')" -- lookup --dict "$en" went walks xyz
check lookup-none 1 "" -- lookup --dict "$en" xyz
check lookup-entry 0 "$(printf 'go\ngo ir')" -- lookup --dict "$en" --entry went
check lookup-utf8 0 "país" -- lookup --dict "$es" PAÍSES
check lookup-unmappable 0 "casa" -- lookup --dict "$es" "ca€sas"
check lang-from-name 0 "tener" -- lookup --dict "$es" tuvieron
check prefix 0 "child" -- prefix --dict "$en" chi
check prefix-none 1 "" -- prefix --dict "$en" zzzz
check forms-en 0 "$(printf 'go\ngo\ngoes\nwent\ngoing\ngone')" -- forms --lang en 'go{go, goes, went, going, gone}'
out=$("$glossa" conjugate --lang en --tsv 'walk{V}' | grep '^Present Participle')
[ "$out" = "$(printf 'Present Participle\t\twalking')" ] && passes=$((passes + 1)) || { echo "FAIL conj-en-tsv: $out"; fails=$((fails + 1)); }
out=$("$glossa" conjugate --lang es 'tener{69}' | sed -n '1,3p')
[ "$out" = "$(printf 'Present\nyo\ttengo\ntú\ttienes')" ] && passes=$((passes + 1)) || { echo "FAIL conj-es: $out"; fails=$((fails + 1)); }
# The table layout: a tense name line, then PERSON<TAB>FORM lines, or the form
# alone under a participle; --tsv gives one line per form.
out=$("$glossa" conjugate --lang en 'walk{V}')
want="$(printf 'Present\nI\twalk\nyou (singular)\twalk\nhe/she/it\twalks\nwe\twalk\nyou (plural)\twalk\nthey\twalk')"
[ "$(printf '%s\n' "$out" | sed -n '1,7p')" = "$want" ] && [ "$(printf '%s\n' "$out" | wc -l)" = 46 ] &&
  [ "$(printf '%s\n' "$out" | tail -n 4)" = "$(printf 'Present Participle\nwalking\nPast Participle\nwalked')" ] &&
  passes=$((passes + 1)) || { echo "FAIL conj-en-layout: $out"; fails=$((fails + 1)); }
n_en=$("$glossa" conjugate --lang en --tsv 'walk{V}' | awk -F'\t' 'NF == 3' | wc -l)
n_es=$("$glossa" conjugate --lang es --tsv 'hablar{01}' | awk -F'\t' 'NF == 3' | wc -l)
[ "$n_en" = 38 ] && [ "$n_es" = 62 ] && passes=$((passes + 1)) || { echo "FAIL conj-tsv-lines: $n_en $n_es"; fails=$((fails + 1)); }
check missing-dict 2 "" -- lookup --dict "$dir/ENGLSPAN-missing.DIC" went
check unknown-lang 2 "" -- lookup --dict "$source" went
check bad-option 2 "" -- lookup --frobnicate went
check no-command 2 "" --
check help 0 "$("$glossa" --help)" -- --help
[ "$("$glossa" --frobnicate 2>&1 >/dev/null | wc -l)" = 1 ] && passes=$((passes + 1)) || { echo "FAIL one-line usage error"; fails=$((fails + 1)); }
check conj-no-lang 2 "" -- conjugate 'walk{V}'
check long-headword 2 "" -- forms --lang en "$(printf 'a%.0s' {1..128})"
# A refused (malformed) dictionary is a file error.
printf 'short' > "$dir/ENGLSPAN-bad.DIC"
check refused-dict 2 "" -- lookup --dict "$dir/ENGLSPAN-bad.DIC" went
msg=$(cat /tmp/glossa-cli-err.$$); rm -f /tmp/glossa-cli-err.$$
case "$msg" in *"cannot open dictionary"*) passes=$((passes + 1)) ;; *) echo "FAIL message: $msg"; fails=$((fails + 1)) ;; esac
echo "$passes passed, $fails failed"
[ "$fails" = 0 ]
