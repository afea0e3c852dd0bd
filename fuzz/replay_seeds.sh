#!/bin/sh
# Replays a fuzz target over its seed corpus with a private temporary
# folder, which must be empty again afterwards: a fuzz run leaves no file
# behind, neither there nor under a name of its own in /tmp.
#   replay_seeds.sh TARGET CORPUS_DIR
set -u
folder=$(mktemp -d) || exit 1
TMPDIR=$folder "$1" "$2" &
pid=$!
wait "$pid"
status=$?
left=$(ls -A "$folder")
rm -rf "$folder"
for f in /tmp/glossa-fuzz-"$pid"*; do
  [ -e "$f" ] && left="$left $f" && rm -f "$f"
done
if [ -n "$left" ]; then
  echo "FAIL: left behind: $left"
  exit 1
fi
exit "$status"
