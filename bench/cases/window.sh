# The window: start-up, the idle Help page, and peak memory with four long lists.
dir=$(empty_dir window)

bench_case "start-up to the window shown, no state files (against true)" - \
  "$BENCH startup $dir" "true" \
  "$BENCH startup $dir && [[ -z \$(ls -A $dir) ]]"
bench_case "start-up to the window shown, no state files" 2 \
  "$BENCH startup $dir" "$MINIMAL"

# Both sit idle for the same ten seconds side by side; the goal is on our share alone.
seconds=10
"$BENCH" idle-help $seconds "$dir" >"$RESULTS/idle.ours" 2>/dev/null &
ours_pid=$!
"$MINIMAL" idle $seconds >"$RESULTS/idle.peer" 2>/dev/null &
peer_pid=$!
if wait $ours_pid && wait $peer_pid; then
  idle_ours=$(sed -n 's/^measure: //p' "$RESULTS/idle.ours")
  idle_peer=$(sed -n 's/^measure: //p' "$RESULTS/idle.peer")
  result=$(verdict "$idle_ours" 3 "$(check_ok "grep -qx 'page Help' $RESULTS/idle.ours")")
  add_row "idle Help page with the scrolling text, ${seconds} s (CPU of one core)" \
    "$idle_ours %" "$idle_peer %" - "<= 3 %" "$result"
else
  add_row "idle Help page with the scrolling text, ${seconds} s (CPU of one core)" - - - "<= 3 %" error
fi

# peak_kb COMMAND...: the median over BENCH_RUNS runs of the command's peak resident memory, in KiB.
peak_kb() {
  for ((i = 0; i < ${BENCH_RUNS:-5}; i++)); do
    /usr/bin/time -f 'peak %M' "$@" 2>&1 >"$RESULTS/peak.out" | sed -n 's/^peak //p'
  done | median
}
quarter=$(list_file 250000)
text_kb=$(($(stat -c %s "$(utf16_file "$quarter")") * 4 / 1024))
full_kb=$(peak_kb "$BENCH" peak-memory "$dir" "$quarter" "$quarter" "$quarter" "$quarter")
entries_ok=$(check_ok "grep -qx 'entries 1000000' $RESULTS/peak.out")
empty_kb=$(peak_kb "$BENCH" peak-memory "$dir")
# The ratio is the memory the lists add over the empty window, against the entries' UTF-16 size.
ratio=$(awk -v f="$full_kb" -v e="$empty_kb" -v t="$text_kb" 'BEGIN {printf "%.2f", (f - e) / t}')
add_row "peak memory, four lists of 250,000 (over the empty window, per UTF-16 size $((text_kb / 1024)) MiB)" \
  "$((full_kb / 1024)) MiB" "$((empty_kb / 1024)) MiB" "$ratio" "<= 3" "$(verdict "$ratio" 3 "$entries_ok")"
