#!/usr/bin/env bash
# glossa --version and dictc --version print the project's version (the
# project() call of the top CMakeLists.txt) and exit 0.
#   version_test.sh GLOSSA DICTC VERSION
set -u
version=$3
fails=0 passes=0
case "$version" in
  [0-9]*.[0-9]*.[0-9]*) passes=$((passes + 1)) ;;
  *) echo "FAIL the project version \"$version\" is not MAJOR.MINOR.PATCH"; fails=$((fails + 1)) ;;
esac
for pair in "glossa:$1" "dictc:$2"; do
  name=${pair%%:*} tool=${pair#*:}
  out=$("$tool" --version 2>&1)
  rc=$?
  if [ "$rc" = 0 ] && [ "$out" = "$name $version" ]; then
    passes=$((passes + 1))
  else
    echo "FAIL $name --version: status $rc, printed $(printf %q "$out") (want \"$name $version\")"
    fails=$((fails + 1))
  fi
done
echo "$passes passed, $fails failed"
[ "$fails" = 0 ]
