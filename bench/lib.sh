# Shared by bench/compare and the case files in bench/cases/*.sh.
# A case file is sourced with BENCH (the bench program), DATA (a directory for generated data sets,
# kept between runs) and RESULTS (a directory for hyperfine's JSON) set, and calls bench_case once
# per row of the table.

# bench_case NAME GOAL OURS PEER [CHECK]
#   Times the commands OURS and PEER side by side with hyperfine in one run and adds a row:
#   case, our median, peer median, ratio ours/peer, goal (the highest ratio that passes), pass/fail.
#   CHECK, when given, is a command that must succeed after OURS ran (the result check), so that
#   a fast wrong answer fails.
bench_case() {
  local name=$1 goal=$2 ours=$3 peer=$4 check=${5:-}
  local json="$RESULTS/$(echo "$name" | tr -c 'A-Za-z0-9' '_').json"
  local verdict=pass
  hyperfine --style none --warmup 1 --min-runs "${BENCH_RUNS:-5}" --export-json "$json" \
    --command-name ours "$ours" --command-name peer "$peer" >/dev/null 2>&1 || verdict=error
  if [[ -n "$check" ]] && ! bash -c "$check" >/dev/null 2>&1; then verdict=wrong; fi
  python3 - "$json" "$name" "$goal" "$verdict" >> "$RESULTS/table.tsv" <<'PY'
import json, sys
path, name, goal, verdict = sys.argv[1:]
try:
    r = {x["command"]: x["median"] for x in json.load(open(path))["results"]}
    ours, peer = r["ours"], r["peer"]
    ratio = ours / peer if peer > 0 else float("inf")
    if verdict == "pass" and ratio > float(goal):
        verdict = "fail"
    print(f"{name}\t{ours:.3f}\t{peer:.3f}\t{ratio:.2f}\t<= {goal}\t{verdict}")
except Exception:
    print(f"{name}\t-\t-\t-\t<= {goal}\terror")
PY
}
