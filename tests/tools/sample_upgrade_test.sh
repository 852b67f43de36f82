#!/bin/sh
# The README's first command end to end: a generated installation upgraded twice by the program.
# The first run brings ALFA (495), BETA (505), FORN (246, through every step), and SKILA and ANSKILA
# (500) to 505; the second finds nothing to do; every table file of the companies is readable in the
# current format afterwards.
set -u
program="$1"
sample="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$sample" "$dir/s" >/dev/null || fail "the sample generator failed"
# The program keeps LNGErrors.log beside itself: a link of its own in the test folder keeps this
# run's log apart from every other run's.
ln "$program" "$dir/brennic" 2>/dev/null || cp "$program" "$dir/brennic" || fail "cannot copy the program"
program="$dir/brennic"
# What the generator's own writes left in the template folders; the program must add nothing.
engine_files() { find "$dir/s/EmptyDB" -name '*.lck' -o -name .brennic | sort; }
templates_before=$(engine_files)
# A folder that cannot be made is one clear line and a failure, never "written".
: > "$dir/plain"
msg=$("$sample" "$dir/plain/s" 2>&1) && fail "the sample generator wrote below a file: $msg"
case "$msg" in "brennic-sample: "*) ;; *) fail "no clear error from the sample generator: $msg" ;; esac

for run in 1 2; do
  out=$("$program" -U:"$dir/s/vq.ini" 2>"$dir/err$run"); rc=$?
  [ $rc -eq 0 ] || fail "run $run gave $rc: $out $(cat "$dir/err$run")"
  for company in ALFA ANSKILA BETA FORN SKILA; do
    printf '%s\n' "$out" | grep -q "^ Update:$company" || fail "run $run: no line for $company: $out"
  done
  [ "$(printf '%s\n' "$out" | grep -c '^OK\. \| OK\. ')" -eq 5 ] || fail "run $run: not five OK lines: $out"
  case "$out" in *Error:*) fail "run $run: $out" ;; esac
  case "$out" in *DELTAEPSI*|*GAMMA*) fail "run $run reached a company it must pass over: $out" ;; esac
done
# Nothing is left to do on the second run: each company is one line.
out2=$("$program" -U:"$dir/s/vq.ini" 2>/dev/null)
[ "$(printf '%s\n' "$out2" | grep -c '^ Update:[A-Z]* OK\. ')" -eq 5 ] || fail "third run did work: $out2"

[ "$(grep -c '^Start:' "$dir/s/brennic.log")" -eq 3 ] || fail "the log does not hold three runs"
[ "$(grep -c '^ Skipped:GAMMA$' "$dir/s/brennic.log")" -eq 3 ] || fail "GAMMA is not skipped in the log"

info=$("$program" -U:"$dir/s/vq.ini" -INFO 2>&1) || fail "-INFO failed: $info"
for company in ALFA ANSKILA BETA FORN SKILA; do
  printf '%s\n' "$info" | grep -q "^$company *GE-DATAVERSIONCONTROL:505$" ||
    fail "$company is not at 505: $info"
done
case "$info" in *"FileVersion: 00"*) fail "a table file cannot be read: $info" ;; esac
printf '%s\n' "$info" | grep -q " FileVersion: 95 " || fail "-INFO lists no table file: $info"

# Every table of a company read through its class sets up every field caption.
rt=$("$program" -U:"$dir/s/vq.ini" -O:ALFA -RT 2>&1) || fail "-O:ALFA -RT failed: $rt"
# The templates are only read: nothing of the record manager's is left in their folders.
[ "$(engine_files)" = "$templates_before" ] ||
  fail "the program left files in the template folders: $(engine_files)"
# No text the program formatted, in the upgrades or the read test, failed to format.
[ ! -e "$dir/LNGErrors.log" ] || fail "texts failed to format: $(cat "$dir/LNGErrors.log")"
exit 0
