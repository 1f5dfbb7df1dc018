# The memo pad: Sort of a 100,000-line list through the memo beside `sort -f`, and Find Next from
# the top to the last line of a 10 MB memo beside `grep -ci`, both under the same English UTF-8
# locale. Our side is timed inside the bench program (the memo is filled before the clock starts),
# the peer's whole run by hyperfine.

memo_data() {
  [[ -f "$DATA/memo-sort.txt" && -f "$DATA/memo-find.txt" ]] && return
  python3 - "$DATA" <<'PY'
import random, sys
data = sys.argv[1]
r = random.Random(5)
words = ("milk bread eggs Butter cheese apples Call dentist meeting report Invoice garden tickets "
         "train letter birthday Käse Grüße café naïve crème Ærø Łódź zoo Zebra").split()
with open(f"{data}/memo-sort.txt", "w", encoding="utf-8", newline="") as f:
    for i in range(100_000):
        line = "" if i % 997 == 0 else " ".join(r.choice(words) for _ in range(2 + r.randrange(4))) + f" {r.randrange(100_000)}"
        f.write(line + "\r\n")
size = 0
with open(f"{data}/memo-find.txt", "w", encoding="utf-8", newline="") as f:
    while size < 10_000_000:
        line = " ".join(r.choice(words) for _ in range(8)) + "\r\n"
        f.write(line)
        size += len(line.encode())
    f.write("the last line holds the NeedleWord\r\n")
PY
  tr -d '\r' < "$DATA/memo-sort.txt" > "$DATA/memo-sort.lf.txt"
}

# An English locale of our own, so that the peers collate as the program does without touching
# the system's locale settings.
memo_locale() {
  mkdir -p "$DATA/locale"
  [[ -d "$DATA/locale/en_US.UTF-8" ]] || localedef -i en_US -f UTF-8 -c "$DATA/locale/en_US.UTF-8" 2>/dev/null || true
  export LOCPATH="$DATA/locale"
  export LC_ALL=en_US.UTF-8
}

# memo_case NAME GOAL OURS PEER CHECK: like bench_case, with our time the median of the
# "seconds" lines OURS prints over BENCH_RUNS runs.
memo_case() {
  local name=$1 goal=$2 ours=$3 peer=$4 check=$5
  local json="$RESULTS/$(echo "$name" | tr -c 'A-Za-z0-9' '_').json" verdict=pass times=()
  for _ in $(seq "${BENCH_RUNS:-5}"); do
    times+=("$(bash -c "$ours" 2>/dev/null | awk '$1 == "seconds" { print $2 }')")
  done
  hyperfine --style none --warmup 1 --min-runs "${BENCH_RUNS:-5}" --export-json "$json" \
    --command-name peer "$peer" >/dev/null 2>&1 || verdict=error
  bash -c "$check" >/dev/null 2>&1 || verdict=wrong
  python3 - "$json" "$name" "$goal" "$verdict" "${times[@]}" >> "$RESULTS/table.tsv" <<'PY'
import json, statistics, sys
path, name, goal, verdict, *times = sys.argv[1:]
try:
    ours = statistics.median(float(t) for t in times)
    peer = json.load(open(path))["results"][0]["median"]
    ratio = ours / peer
    if verdict == "pass" and ratio > float(goal):
        verdict = "fail"
    print(f"{name}\t{ours:.3f}\t{peer:.3f}\t{ratio:.2f}\t<= {goal}\t{verdict}")
except Exception:
    print(f"{name}\t-\t-\t-\t<= {goal}\terror")
PY
}

memo_data
memo_locale
memo_case "memo sort 100k lines vs sort -f" 3 \
  "\"$BENCH\" memo-sort \"$DATA/memo-sort.txt\" \"$DATA/memo-sorted.txt\"" \
  "sort -f \"$DATA/memo-sort.lf.txt\" > \"$DATA/memo-sorted.peer.txt\"" \
  "\"$BENCH\" memo-sort \"$DATA/memo-sort.txt\" \"$DATA/memo-sorted.txt\" | grep -qx 'entries 100000 memo same' && tr -d '\r' < \"$DATA/memo-sorted.txt\" | cmp -s - \"$DATA/memo-sorted.peer.txt\""
memo_case "memo find 10 MB top to last line vs grep -ci" 5 \
  "\"$BENCH\" memo-find \"$DATA/memo-find.txt\" needleword" \
  "grep -ci needleword \"$DATA/memo-find.txt\"" \
  "\"$BENCH\" memo-find \"$DATA/memo-find.txt\" needleword | grep -qx \"found line \$(wc -l < \"$DATA/memo-find.txt\")\""
unset LOCPATH LC_ALL
