# The memo pad at scale: Sort and Save of a long memo into a list. The row runs once the bench
# program has the sub-command below, and shows as skipped until then:
#   memo-sort FILE   fills the memo with FILE's lines as "Copy List" does, runs "Sort and Save"
#                    into List 1 and prints "entries N" (the number of entries List 1 then holds).
# Its goal ("-": shown, not judged) comes from the memo pad's own issue when the path lands.
name="sort the memo into a list (100,000 lines)"
if bench_has memo-sort; then
  lines=$(list_file 100000)
  bench_case "$name" - \
    "$BENCH memo-sort $lines" \
    "sort -f $lines -o $RESULTS/sorted.txt" \
    "$BENCH memo-sort $lines | grep -qx 'entries 100000'"
else
  bench_skip "$name" - "the bench program has no memo-sort yet"
fi
