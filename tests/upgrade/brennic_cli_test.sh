#!/bin/sh
# The brennic program as the shell sees it: exit codes, the run log beside the ini file, and a
# company that fails (its folder holds no table files) without stopping the next one.
set -u
program="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

printf '[DATAPATHS]\nDEFAULT=%%DEFAULTPATH%%Data\n' > "$dir/vq.ini"
mkdir -p "$dir/Data/Company/ABC" "$dir/Data/Company/DEF" "$dir/Data/Company/NOCOMP"
: > "$dir/Data/Company/ABC/GECOMP.DAT"
: > "$dir/Data/Company/DEF/gecomp.dat"

out=$("$program" -U:"$dir/none.ini"); rc=$?
[ $rc -eq 255 ] || fail "missing ini gave $rc"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 16 ] || fail "missing ini: not the usage text"

# A bare ini name lies in the program's folder, not in the current one; with a folder part it is
# taken as written.
(cd "$dir" && "$program" -U:vq.ini -INFO >/dev/null); rc=$?
[ $rc -eq 255 ] || fail "a bare ini name was looked for in the current folder ($rc)"
out=$(cd "$dir" && "$program" -U:./vq.ini -VQPOS:x); rc=$?
[ $rc -eq 0 ] && [ "$out" = "Virkar ekki" ] || fail "-U:./vq.ini gave $rc: $out"

"$program" -U:"$dir/vq.ini" -DataVersion:abc >/dev/null 2>&1; rc=$?
[ $rc -eq 1 ] || fail "-DataVersion:abc gave $rc"
err=$("$program" -U:"$dir/vq.ini" -DataVersion:494 2>&1 >/dev/null); rc=$?
[ $rc -eq 1 ] || fail "-DataVersion:494 gave $rc"
case "$err" in *"Ath: 494 er of langt aftur."*) ;; *) fail "-DataVersion:494 said: $err" ;; esac
[ ! -e "$dir/brennic.log" ] || fail "a stopped run wrote the log"

out=$("$program" -U:"$dir/vq.ini" 2>/dev/null); rc=$?
[ $rc -eq 255 ] || fail "failing companies gave $rc"
case "$out" in *" Update:ABC Error:"*"GECTRLN.DAT"*) ;; *) fail "ABC: $out" ;; esac
case "$out" in *" Update:DEF Error:"*) ;; *) fail "DEF did not run: $out" ;; esac
case "$out" in *Skipped*) fail "Skipped reached the console" ;; esac
grep -q '^ Skipped:NOCOMP$' "$dir/brennic.log" || fail "no Skipped line in the log"

"$program" -U:"$dir/vq.ini" >/dev/null 2>&1
[ "$(grep -c '^Start:' "$dir/brennic.log")" -eq 2 ] || fail "second run did not append"
[ "$(grep -c '^End:.* Path:.*/Data/Company/$' "$dir/brennic.log")" -eq 2 ] || fail "End lines"
exit 0
