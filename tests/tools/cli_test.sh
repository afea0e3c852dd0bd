#!/usr/bin/env bash
# The glossa command line: answers, exit codes and messages.
#   cli_test.sh GLOSSA FIXTURE_DIR ENGLISH_SOURCE DICTC
set -u
glossa=$1 dir=$2 source=$3 dictc=$4
work="$dir/cli-test"
rm -rf "$work" && mkdir -p "$work"
fails=0 passes=0
pass() { passes=$((passes + 1)); }
fail() { echo "FAIL $1"; fails=$((fails + 1)); }
en="$dir/ENGLSPAN.DIC" es="$dir/SPANENGL.DIC"

# Runs glossa with a time limit (a hang fails as status 124); sets out, err, rc.
run() {
  out=$(timeout 20 "$glossa" "$@" 2>"$work/err")
  rc=$?
  err=$(cat "$work/err")
}

# Compares what the last run gave: status, standard output (exact, or a glob
# pattern with like), and standard error (a glob pattern; '' wants none).
judge() {  # judge NAME exact|like STATUS STDOUT STDERR
  local name=$1 how=$2 status=$3 expected=$4 errpattern=$5 bad=""
  [ "$rc" = "$status" ] || bad="status $rc (want $status)"
  if [ "$how" = exact ]; then [ "$out" = "$expected" ] || bad="$bad; stdout differs"; fi
  # shellcheck disable=SC2053
  if [ "$how" = like ]; then [[ "$out" == $expected ]] || bad="$bad; stdout differs"; fi
  if [ -z "$errpattern" ]; then [ -z "$err" ] || bad="$bad; stderr not empty"; fi
  # shellcheck disable=SC2053
  if [ -n "$errpattern" ]; then [[ "$err" == $errpattern ]] || bad="$bad; stderr differs"; fi
  if [ -n "$bad" ]; then
    fail "$name: $bad"
    echo "  stdout: $(printf %q "$out")"; echo "  want:   $(printf %q "$expected")"
    echo "  stderr: $(printf %q "$err")"; echo "  want:   $(printf %q "$errpattern")"
  else
    pass
  fi
}

# check NAME STATUS STDOUT STDERR -- ARGS...       the whole output
# check_like NAME STATUS PATTERN STDERR -- ARGS...  the output matches a glob
# check_lines NAME STATUS SED STDOUT STDERR -- ARGS...  the lines sed -n SED picks
check() { local n=$1 s=$2 o=$3 e=$4; shift 5; run "$@"; judge "$n" exact "$s" "$(printf '%b' "$o")" "$e"; }
check_like() { local n=$1 s=$2 o=$3 e=$4; shift 5; run "$@"; judge "$n" like "$s" "$o" "$e"; }
check_lines() {
  local n=$1 s=$2 script=$3 o=$4 e=$5; shift 6
  run "$@"
  out=$(printf '%s\n' "$out" | sed -n "$script")
  judge "$n" exact "$s" "$(printf '%b' "$o")" "$e"
}
# check_json NAME STATUS PYTHON-EXPRESSION EXPECTED STDERR -- ARGS...: the
# output is one JSON document d, and ascii() of the expression is EXPECTED.
check_json() {
  local n=$1 s=$2 expression=$3 o=$4 e=$5; shift 6
  run "$@"
  out=$(printf '%s' "$out" | python3 -c "import json, sys; d = json.load(sys.stdin); print(ascii(($expression)))" 2>&1)
  judge "$n" exact "$s" "$o" "$e"
}

walk_layout='Present\nI\twalk\nyou (singular)\twalk\nhe/she/it\twalks\nwe\twalk\nyou (plural)\twalk\nthey\twalk'

# Lookups: matches on stdout, a word that found nothing on stderr.
check lookup-one 0 'go' '' -- lookup --dict "$en" went
check lookup-many 0 'went:\ngo\nwalks:\nwalk\nwalk\nxyz:' "glossa: xyz: not found in $en" -- lookup --dict "$en" went walks xyz
check lookup-none 1 '' "glossa: xyz: not found in $en" -- lookup --dict "$en" xyz
# A WORD of - reads the words from standard input, one a line (LF or CR LF,
# empty lines skipped), each under its WORD: line.
check lookup-stdin 0 'went:\ngo\nwalks:\nwalk\nwalk\nxyz:' "glossa: xyz: not found in $en" -- lookup --dict "$en" - < <(printf 'went\n\r\nwalks\r\nxyz')
check lookup-entry 0 'go\n\ngo ir' '' -- lookup --dict "$en" --entry went
check lookup-entries 0 'went:\ngo\n\ngo ir\nchild:\nchild\n\nchild niño' '' -- lookup --dict "$en" --entry went child
check lookup-codes 0 'go{go, goes, went, going, gone}' '' -- lookup --dict "$en" --codes went
check lookup-utf8 0 'país' '' -- lookup --dict "$es" PAÍSES
check lookup-unmappable 0 'casa' '' -- lookup --dict "$es" "ca€sas"
# Phrases, by their words (the dictionaries of tests/search/phrases_*.txt):
# a verb after pronouns finds the reflexive headword when there is one, else
# the verb; o sea is never the adjective form ósea.
pes="$dir/phrases/SPANENGL.DIC" pen="$dir/phrases/ENGLSPAN.DIC"
while IFS='|' read -r name status typed want; do
  missing=''
  [ "$status" = 1 ] && missing="glossa: $typed: not found in $pes"
  check "lookup-phrase-$name" "$status" "$want" "$missing" -- lookup --dict "$pes" "$typed"
done <<'TABLE'
me-lavo|0|me lavo|lavar
te-lavo|0|te lavo|lavar
te-vas|0|te vas|irse
se-fue|0|se fue|irse
me-gusta|0|me gusta|gustar
no-me-gusta|0|no me gusta|gustar
le-dije|0|le dije|decir
o-sea|0|o sea|o sea
osea|0|osea|óseo\no sea
dio-a-luz|0|dio a luz|dar a luz
buenas-noches|0|buenas noches|buenas noches
de-nada|0|de nada|de nada
me-lavar|1|me lavar|
ose-a|1|óse a|
TABLE
check lookup-phrase-english 0 'be able to' '' -- lookup --dict "$pen" "were able to"
# A reflexive infinitive typed for a plain headword conjugates the reflexive verb.
check_lines conjugate-reflexive-ir 0 '1p' 'irse\tPresent\tyo\tme voy' '' -- conjugate --dict "$es" --tsv irse
check_lines conjugate-reflexive-lavar 0 '1,2p' 'lavarse:\nPresent' '' -- conjugate --dict "$pes" lavarse
check_lines conjugate-plain-ir 0 '1p' 'ir\tPresent\tyo\tvoy' '' -- conjugate --dict "$es" --tsv ir
check lang-from-name 0 'tener' '' -- lookup --dict "$es" tuvieron
check prefix 0 'child' '' -- prefix --dict "$en" chi
check prefix-codes 0 'child{N}{children}' '' -- prefix --dict "$en" --codes chi
check prefix-none 1 '' "glossa: zzzz: no headword begins with it in $en" -- prefix --dict "$en" zzzz
check forms-en 0 'go\ngoes\nwent\ngoing\ngone' '' -- forms --lang en 'go{go, goes, went, going, gone}'

# Conjugation of a headword text with its codes: a tense name line, then
# PERSON<TAB>FORM lines, or the form alone under a participle; --tsv gives
# TENSE<TAB>PERSON<TAB>FORM lines.
check_lines conj-en-tsv 0 '/^Present Participle/p' 'Present Participle\t\twalking' '' -- conjugate --lang en --tsv 'walk{V}'
check_lines conj-es 0 '1,3p' 'Present\nyo\ttengo\ntú\ttienes' '' -- conjugate --lang es 'tener{69}'
check_lines conj-en-layout 0 '1,7p' "$walk_layout" '' -- conjugate --lang en 'walk{V}'
check_lines conj-en-end 0 '43,$p' 'Present Participle\nwalking\nPast Participle\nwalked' '' -- conjugate --lang en 'walk{V}'
n_en=$("$glossa" conjugate --lang en --tsv 'walk{V}' | awk -F'\t' 'NF == 3' | wc -l)
n_es=$("$glossa" conjugate --lang es --tsv 'hablar{01}' | awk -F'\t' 'NF == 3' | wc -l)
[ "$n_en" = 38 ] && [ "$n_es" = 62 ] && pass || fail "conj-tsv-lines: $n_en $n_es"

# Conjugation of a typed word: every verb headword it is a form of, each
# under a header (in TSV, each line starts with the headword).
check_lines conj-word 0 '1,3p' 'tener:\nPresent\nyo\ttengo' '' -- conjugate --dict "$es" tuvieron
check_lines conj-word-verbs 0 '/:$/p' 'ir:\nver:' '' -- conjugate --dict "$es" ve
check_lines conj-word-en 0 '/^Past$/{n;p}' 'I\twent' '' -- conjugate --dict "$en" go
check_lines conj-word-only-verbs 0 '/:$/p' 'walk:' '' -- conjugate --dict "$en" walks
check_lines conj-word-codes 0 '1p' 'tener{69}:' '' -- conjugate --dict "$es" --codes tener
check_lines conj-word-tsv 0 '1p;$p' 'tener\tPresent\tyo\ttengo\ntener\tPast Participle\t\ttenido' '' -- conjugate --dict "$es" --tsv tuvieron
check conj-no-verb 1 '' "glossa: casas: is a form of no verb in $es" -- conjugate --dict "$es" casas
check conj-not-found 1 '' "glossa: zzz: not found in $es" -- conjugate --dict "$es" zzz

# --help after any command, whatever else is on the line.
check_like help-lookup 0 'usage: glossa lookup *--entry*--codes*--json*' '' -- lookup --help
check_like help-conjugate 0 'usage: glossa conjugate *--tsv*' '' -- conjugate --lang en --frobnicate --help
check_like help-forms 0 'usage: glossa forms *' '' -- forms -h
check help 0 "$("$glossa" --help)" '' -- --help

# JSON: one document a run, strings escaped, text in UTF-8.
check_json json-lookup 0 "d['command'], d['language'], d['dictionary'], [(w['word'], w['found'], [(h['headword'], h['text']) for h in w['headwords']], w.get('entry')) for w in d['words']]" \
  "('lookup', 'en', '$en', [('went', True, [('go', 'go{go, goes, went, going, gone}')], 'go ir'), ('xyz', False, [], None)])" \
  "glossa: xyz: not found in $en" -- lookup --dict "$en" --json --entry went xyz
check_json json-lookup-stdin 0 "[w['word'] for w in d['words']]" "['went', 'walks']" '' -- lookup --dict "$en" --json - < <(printf 'went\nwalks\n')
check_json json-lookup-none 1 "[w['found'] for w in d['words']]" '[False]' '*not found*' -- lookup --dict "$en" --json xyz
check_json json-escapes 1 "[w['word'] for w in d['words']]" "['a\"b\\\\c', 'x\\ufffdy']" '*not found*' -- lookup --dict "$en" --json $'a"b\\c' $'x\x1by'
check_json json-prefix 0 "d['found'], d['match']['text']" "(True, 'child{N}{children}')" '' -- prefix --dict "$en" --json chi
check_json json-forms 0 "d['command'], d['dictionary'], d['headword'], d['forms']" "('forms', None, 'go', ['go', 'goes', 'went', 'going', 'gone'])" '' -- forms --lang en --json 'go{go, goes, went, going, gone}'
check_json json-conjugate 0 "d['word'], [v['headword'] for v in d['verbs']], d['verbs'][0]['tenses'][0]['forms'][0], d['verbs'][1]['tenses'][-1]" \
  "('ve', ['ir', 'ver'], {'person': 'yo', 'form': 'voy'}, {'tense': 'Past Participle', 'forms': [{'person': None, 'form': 'visto'}]})" \
  '' -- conjugate --dict "$es" --json ve
check_json json-conjugate-text 0 "d['dictionary'], len(d['verbs'][0]['tenses']), sum(len(t['forms']) for t in d['verbs'][0]['tenses'])" \
  '(None, 12, 62)' '' -- conjugate --lang es --json 'hablar{01}'
"$glossa" lookup --dict "$es" --json PAÍSES | grep -q '"país"' && pass || fail "json-utf8: not written as UTF-8"

# Suggestions and searches, in small dictionaries of their own: can, may
# and power hold poder in a first sense, a second translation and a second
# sense; 260 headwords za?? go past the bound of a pattern search.
{
  printf 'until\t\\buntil\\r\\n\\ipreposition\\r hasta\t300\n'
  printf 'till{V}{N}\t\\btill\\r\\n\\ipreposition\\r hasta\\n\\inoun\\r caja\t2000\n'
  printf 'swim{swim,swims,swam,swimming,swum}{N}\t\\bswim\\r\\n\\iverb\\r nadar\t1500\n'
  printf 'can{1}{could}{N}\t\\bcan\\r\\n\\imodal verb\\r\\n1. poder\\n\\inoun\\r lata\t40\n'
  printf 'may\t\\bmay\\r\\n\\imodal verb\\r puede que, poder\t200\n'
  printf 'power{V}{N}\t\\bpower\\r\\n\\inoun\\r\\n1. fuerza\\n2. poder\t400\n'
  printf 'lead{V}{N}\t\\blead\\r\\n\\iverb\\r llevar\t100\n'
  printf 'lead{N}\t\\blead\\r\\n\\inoun\\r plomo\t50\n'
} > "$work/find-en.txt"
{
  printf 'estar{36}\t\\bestar\\r\\n\\iverb\\r be\t20\n'
  printf 'casa{90}\t\\bcasa\\r\\n\\inoun, f\\r house\t100\n'
  printf 'caso{90}\t\\bcaso\\r\\n\\inoun, m\\r case\t150\n'
  printf 'cosa{90}\t\\bcosa\\r\\n\\inoun, f\\r thing\t90\n'
  printf 'canción{91}\t\\bcanción\\r\\n\\inoun, f\\r song\t400\n'
  printf 'árbol{91}\t\\bárbol\\r\\n\\inoun, m\\r tree\t800\n'
  printf 'arbusto{90}\t\\barbusto\\r\\n\\inoun, m\\r bush\t900\n'
} > "$work/find-es.txt"
for a in {a..j}; do for b in {a..z}; do printf 'za%s%s{N}\t\\bza%s%s\\r x\n' $a $b $a $b; done; done > "$work/many.txt"
fen="$work/ENGLSPAN-find.DIC" fes="$work/SPANENGL-find.DIC" many="$work/ENGLSPAN-many.DIC"
"$dictc" --lang en "$work/find-en.txt" "$fen" >/dev/null
"$dictc" --lang es "$work/find-es.txt" "$fes" >/dev/null
"$dictc" --lang en "$work/many.txt" "$many" >/dev/null

# suggest: WORD<TAB>HEADWORD lines, best first, a headword spelled alike
# once; a word with none prints nothing and is named on stderr.
check_lines suggest-first 0 '1p' 'untill\tuntil' '' -- suggest --dict "$fen" untill
check_lines suggest-irregular 0 '1p' 'swimed\tswim' '' -- suggest --dict "$fen" swimed
check_lines suggest-form 0 '1p' 'estube\testar' '' -- suggest --dict "$fes" estube
check_lines suggest-once 0 '/\tlead$/p' 'leed\tlead' '' -- suggest --dict "$fen" leed
run suggest --dict "$fen" untill xyzzyq swimed
out=$(printf '%s\n' "$out" | cut -f1 | uniq)
judge suggest-words exact 0 $'untill\nswimed' "glossa: xyzzyq: no suggestion in $fen"
check suggest-none 1 '' "glossa: xyzzyq: no suggestion in $fen" -- suggest --dict "$fen" xyzzyq
check suggest-utf8 0 'ÁRBOLL\tárbol' '' -- suggest --dict "$fes" ÁRBOLL
run suggest --dict "$fen" untill swimed leed tlil
[ "$(printf '%s\n' "$out" | cut -f1 | uniq -c | awk '$1 > 10' | wc -l)" = 0 ] && pass || fail "suggest-at-most-10: $out"

# search: a pattern (? one letter, * any run; accents and case forgiven)
# lists headwords in word-list order; --text the headwords whose
# translations hold the words; past the bound, a note on stderr.
check search-pattern 0 'casa\ncaso\ncosa' '' -- search --dict "$fes" 'c?s?'
check search-accents 0 'árbol\narbusto' '' -- search --dict "$fes" 'ÁRB*'
check search-star 0 'canción' '' -- search --dict "$fes" '*ci?n'
check search-none 1 '' "glossa: x*z: no headword matches it in $fes" -- search --dict "$fes" 'x*z'
check_lines search-bound 0 '1p;$p;$=' 'zaaa\nzahr\n200' 'glossa: more than 200 matches; showing the first 200' -- search --dict "$many" 'za*'
check search-text 0 'can\nmay\npower' '' -- search --dict "$fen" --text poder
check search-phrase 0 'may' '' -- search --dict "$fen" --text PUEDE que
check search-text-none 1 '' "glossa: volar: is in no translation in $fen" -- search --dict "$fen" --text volar
check_like search-text-bound 0 'za*' 'glossa: more than 100 matches; showing the first 100' -- search --dict "$many" --text x
check_like help-search 0 'usage: glossa search *PATTERN*glossa search *--text WORD...*--text *' '' -- search --help
check_like help-suggest 0 'usage: glossa suggest *' '' -- suggest --lang en -h
check_like help-all 0 '*glossa suggest *glossa search *PATTERN*glossa search *--text*' '' -- --help
check search-two-patterns 2 '' 'glossa: search needs one PATTERN*' -- search --dict "$fes" 'c?s?' 'a*'
check search-text-empty 2 '' 'glossa: search --text needs a WORD*' -- search --dict "$fes" --text
check suggest-empty 2 '' 'glossa: suggest needs a WORD*' -- suggest --dict "$fes"
check suggest-text 2 '' 'glossa: suggest does not take --text*' -- suggest --text poder

# JSON of suggest and search: the form the word was taken for, where a
# translation stands, the more flag.
check_json json-suggest 0 "d['command'], d['language'], [(w['word'], [(s['headword'], s['form']) for s in w['suggestions']][:1]) for w in d['words']], d['words'][0]['suggestions'][0]['text'], d['words'][0]['suggestions'][0]['cost'] > 0" \
  "('suggest', 'es', [('estube', [('estar', 'estuve')]), ('xyzzyq', [])], 'estar{36}', True)" \
  "glossa: xyzzyq: no suggestion in $fes" -- suggest --dict "$fes" --json estube xyzzyq
check_json json-suggest-leads 0 "[s['text'] for s in d['words'][0]['suggestions'] if s['headword'] == 'lead']" \
  "['lead{N}', 'lead{V}{N}']" '' -- suggest --dict "$fen" --json leed
check_json json-search 0 "d['command'], d['pattern'], d['found'], [h['text'] for h in d['headwords']], d['more']" \
  "('search', '\\xc1RB*', True, ['\\xe1rbol{91}', 'arbusto{90}'], False)" '' -- search --dict "$fes" --json 'ÁRB*'
check_json json-search-text 0 "d['text'], [(h['headword'], h['sense'], h['example']) for h in d['headwords']], 'pattern' in d" \
  "('poder', [('can', 0, False), ('may', 0, False), ('power', 1, False)], False)" '' -- search --dict "$fen" --json --text poder
check_json json-search-more 0 "len(d['headwords']), d['more']" '(200, True)' '*more than 200 matches*' -- search --dict "$many" --json 'za*'
check_json json-search-none 1 "d['found'], d['headwords'], d['more']" '(False, [], False)' '*no headword matches*' -- search --dict "$fes" --json 'x*z'

# Usage and file errors: exit 2, one line naming the cause.
check missing-dict 2 '' "glossa: cannot open dictionary $dir/ENGLSPAN-missing.DIC: No such file or directory" -- lookup --dict "$dir/ENGLSPAN-missing.DIC" went
mkdir -p "$work/ENGLSPAN-dir.DIC"
check dir-dict 2 '' "glossa: cannot open dictionary $work/ENGLSPAN-dir.DIC: is a directory" -- lookup --dict "$work/ENGLSPAN-dir.DIC" went
mkfifo "$work/ENGLSPAN-fifo.DIC"
check fifo-dict 2 '' "glossa: cannot open dictionary $work/ENGLSPAN-fifo.DIC: not a regular file" -- lookup --dict "$work/ENGLSPAN-fifo.DIC" went
if [ "$(id -u)" != 0 ]; then
  cp "$en" "$work/ENGLSPAN-locked.DIC" && chmod 000 "$work/ENGLSPAN-locked.DIC"
  check unreadable-dict 2 '' "glossa: cannot open dictionary $work/ENGLSPAN-locked.DIC: Permission denied" -- lookup --dict "$work/ENGLSPAN-locked.DIC" went
fi
printf 'short' > "$work/ENGLSPAN-bad.DIC"
check refused-dict 2 '' "glossa: $work/ENGLSPAN-bad.DIC: not a dictionary: *" -- lookup --dict "$work/ENGLSPAN-bad.DIC" went
check empty-dict 2 '' 'glossa: --dict needs a file name (glossa --help shows the usage)' -- lookup --dict '' went
check unknown-lang 2 '' "glossa: cannot tell the language of $source; give --lang*" -- lookup --dict "$source" went
check bad-option 2 '' 'glossa: unknown option --frobnicate (glossa --help shows the usage)' -- lookup --frobnicate went
check foreign-option 2 '' 'glossa: forms does not take --entry*' -- forms --lang en --entry 'go{V}'
check tsv-and-json 2 '' 'glossa: give --tsv or --json, not both*' -- conjugate --lang en --tsv --json 'go{V}'
check no-command 2 '' 'glossa: missing command*' --
check unknown-command 2 '' 'glossa: unknown command frob*' -- frob went
check conj-no-lang 2 '' 'glossa: --lang en|es is required*' -- conjugate 'walk{V}'
check long-headword 2 '' '*longer than 127 characters*' -- forms --lang en "$(printf 'a%.0s' {1..128})"
[ "$("$glossa" --frobnicate 2>&1 >/dev/null | wc -l)" = 1 ] && pass || fail "one-line usage error"

# Output that cannot be written is an error, for every command (the
# commands split at blanks, their patterns not expanded as file names).
set -f
for command in "lookup --dict $en went" "prefix --dict $en chi" "conjugate --lang en walk{V}" "forms --lang en go{V}" \
  "suggest --dict $en wlak" "search --dict $en w*" "search --dict $en --text ir"; do
  # shellcheck disable=SC2086
  timeout 20 "$glossa" $command >/dev/full 2>"$work/err"
  rc=$?
  [ "$rc" = 2 ] && grep -q '^glossa: cannot write the output: No space left on device$' "$work/err" && pass ||
    fail "full disk: $command: status $rc, $(cat "$work/err")"
  # shellcheck disable=SC2086
  timeout 20 "$glossa" $command >&- 2>"$work/err"
  rc=$?
  [ "$rc" = 2 ] && grep -q '^glossa: cannot write the output: ' "$work/err" && pass ||
    fail "closed stdout: $command: status $rc, $(cat "$work/err")"
done
set +f

# Control characters in a dictionary never reach the terminal. A C1
# control the entry holds in its normal face comes out as U+FFFD; tabs and
# line breaks stay. An ESC, a CR, a BEL and a VT planted in an entry are
# no entry the compiler writes: the file is refused, naming the byte.
printf 'esc{N}\tbefore QQQQ after\\tx\\ny\xc2\x81z\n' > "$work/control.txt"
"$dictc" --lang en "$work/control.txt" "$work/ENGLSPAN-control.DIC" >/dev/null
run lookup --dict "$work/ENGLSPAN-control.DIC" --entry esc
expected=$(printf 'esc\n\nbefore QQQQ after\tx\ny\xef\xbf\xbdz')
judge control-characters exact 0 "$expected" ''
check_json control-json 0 "d['words'][0]['entry']" "'before QQQQ after\\tx\\ny\\ufffdz'" '' -- lookup --dict "$work/ENGLSPAN-control.DIC" --json --entry esc
python3 - "$work/ENGLSPAN-control.DIC" <<'EOF2'
import sys
path = sys.argv[1]
data = bytearray(open(path, "rb").read())
key = data[-1]  # the scrambled NUL that ends the last entry
scramble = lambda b: bytes(c ^ key for c in b)
at = data.find(scramble(b"QQQQ"))
data[at:at + 4] = scramble(b"\x1b\r\x07\x0b")
open(path, "wb").write(data)
EOF2
check planted-controls 2 '' "glossa: $work/ENGLSPAN-control.DIC: not a dictionary: control byte 27 in the entry of word 0" -- lookup --dict "$work/ENGLSPAN-control.DIC" --entry esc

# The full check: a sound file, a form record renamed to its neighbour's
# word (which every open accepts), and a file the open refuses.
check_like check-sound 0 "$en: *: sound" '' -- check "$en"
python3 - "$en" "$work/ENGLSPAN-renamed.DIC" "$glossa" <<'EOF2'
# A record renamed to its neighbour's word that the open cannot tell: not
# the record a headword is filed under by its own letters (the open checks
# those), but one of an inflected form's.
import struct, subprocess, sys
source, out, glossa = sys.argv[1:4]
data = bytes(open(source, "rb").read())
records = struct.unpack("<i", data[0:4])[0] // 6
for k in range(records // 2, records):
    at = 16 + 6 * k
    word = data[at] | data[at + 1] << 8
    damaged = bytearray(data)
    damaged[at:at + 2] = struct.pack("<H", word + 1 if word + 1 < 65535 else word - 1)
    open(out, "wb").write(damaged)
    if subprocess.run([glossa, "lookup", "--dict", out, "x"], capture_output=True).returncode != 2:
        break
EOF2
run lookup --dict "$work/ENGLSPAN-renamed.DIC" went
[ "$rc" = 0 ] && pass || fail "renamed record: the open refuses it ($rc $err)"
run check "$work/ENGLSPAN-renamed.DIC"
[ "$rc" = 1 ] && [[ "$out" == *"but no form record there"* ]] && [[ "$out" == *"which no form of it is filed under"* ]] &&
  [[ "$out" == *": damaged" ]] && pass || fail "check of a renamed record: status $rc $out"
check_like check-refused 2 '' "glossa: $work/ENGLSPAN-bad.DIC: not a dictionary: *" -- check "$work/ENGLSPAN-bad.DIC"
check_json check-json 0 "(d['command'], d['sound'], d['faults'])" "('check', True, [])" '' -- check --json "$en"

# Bounded memory on a batch: the JSON document is written a word at a
# time (a million words under a 150 MB limit, where the whole document
# alone would take more), an over-long line is skipped with its number
# and never held, and a full output ends the batch without reading on.
# under_limit KB COMMAND...: runs the command with its address space cut
# to KB, except in a sanitizer build, whose shadow memory needs far more
# address space than any limit worth testing (there the bound is not
# checked, the rest is).
under_limit() {
  local kb=$1
  shift
  if ldd "$1" 2>/dev/null | grep -q 'libasan\|libubsan'; then "$@"; else (ulimit -v "$kb"; exec "$@"); fi
}
yes went | head -n 1000000 | under_limit 150000 "$glossa" lookup --dict "$en" --json - > "$work/big.json" 2>"$work/err"
rc=$?
[ "$rc" = 0 ] && python3 -c "import json,sys; d=json.load(open(sys.argv[1])); assert len(d['words']) == 1000000" "$work/big.json" &&
  pass || fail "json batch in bounded memory: status $rc $(head -c 200 "$work/err")"
rm -f "$work/big.json"
{ echo went; head -c 200000000 /dev/zero | tr '\0' x; echo; echo cities; } |
  under_limit 150000 "$glossa" lookup --dict "$en" - > "$work/out" 2>"$work/err"
rc=$?
[ "$rc" = 0 ] && [ "$(cat "$work/out")" = "$(printf 'went:\ngo\ncities:\ncity')" ] &&
  grep -q '^glossa: line 2: longer than 4096 bytes, skipped$' "$work/err" && pass ||
  fail "over-long input line: status $rc $(head -c 200 "$work/out") $(head -c 200 "$work/err")"
# An endless input: only a batch that stops at the first failed write ends.
yes went | timeout 20 "$glossa" lookup --dict "$en" - > /dev/full 2>"$work/err"
rc=${PIPESTATUS[1]}
[ "$rc" = 2 ] && pass || fail "full output ends the batch: status $rc"

# The finder's index written beside a dictionary (dictc --index) answers as
# the index built in memory does; a damaged or stale one is refused and the
# answers stay the same.
answers() {
  for d in "$fen" "$fes"; do
    "$glossa" suggest --json --dict "$d" untill swimed leed estube ARBOLL tenió 2>&1
    "$glossa" search --json --dict "$d" --text poder 2>&1
    "$glossa" search --dict "$d" --text house be able to 2>&1
  done
}
built=$(answers)
for d in "$fen" "$fes"; do
  "$dictc" --index "$d" >"$work/out" 2>"$work/err" && [ -s "${d%.DIC}.FIX" ] && pass ||
    fail "dictc --index $d: $(cat "$work/out" "$work/err")"
done
[ "$(answers)" = "$built" ] && pass || fail "answers read from the index file differ from the built ones"
head -c 5000 "${fen%.DIC}.FIX" > "$work/cut" && cp "$work/cut" "${fen%.DIC}.FIX"
printf 'X' | dd of="${fes%.DIC}.FIX" bs=1 seek=3000 conv=notrunc status=none
[ "$(answers)" = "$built" ] && pass || fail "a damaged index file changed the answers"
"$dictc" --index "$fen" >/dev/null 2>&1 && cp "${fen%.DIC}.FIX" "$work/SPANENGL-find.FIX"
[ "$(answers)" = "$built" ] && pass || fail "another dictionary's index file changed the answers"
rm -f "${fen%.DIC}.FIX" "${fes%.DIC}.FIX"

# export: one flash card a WORD, tab-separated or CSV, read back as a
# flash-card program and a spreadsheet read them: the same headwords and
# senses, the direction and a date.
cards_of() {  # cards_of tsv|csv: each card as front|back|tags on a line of its own
  python3 -c '
import csv, io, re, sys
text = sys.stdin.read()
rows = list(csv.reader(io.StringIO(text, newline=""))) if sys.argv[1] == "csv" else [l.split("\t") for l in text.split("\n")[:-1]]
for row in rows:
    assert len(row) == 3, row
    assert re.fullmatch(r"en-es \d{4}-\d\d-\d\d", row[2]), row[2]
    print(row[0] + "|" + row[1])
' "$1"
}
run export --dict "$en" went child
judge export-status exact 0 "$out" ''
out=$(printf '%s\n' "$out" | cards_of tsv) rc=0
judge export-tsv exact 0 'go|ir
child|niño' ''
run export --dict "$en" --csv went xyz child
judge export-csv-status exact 0 "$out" "glossa: xyz: not found in $en"
out=$(printf '%s' "$out" | cards_of csv) rc=0 err=''
judge export-csv exact 0 'go|ir
child|niño' ''
check export-nothing-found 1 '' "glossa: xyz: not found in $en" -- export --dict "$en" xyz
check_like export-no-word 2 '' 'glossa: export needs a WORD*' -- export --dict "$en"
check_like lookup-no-csv 2 '' 'glossa: lookup does not take --csv*' -- lookup --dict "$en" --csv went

echo "$passes passed, $fails failed"
[ "$fails" = 0 ]
