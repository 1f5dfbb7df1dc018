# Shared by bench/compare and the case files in bench/cases/*.sh.
# A case file is sourced with BENCH (the bench program), MINIMAL (the minimal Qt program), DATA (a
# directory for generated data sets, kept between runs) and RESULTS (a scratch directory for this
# run) set, and adds rows to the table with the functions below. Every row is: case, ours, peer,
# ratio, goal, result; the result is pass, fail (goal missed), wrong (the result check failed),
# error (a command failed) or skip. BENCH_RUNS (default 5) is the number of timed runs per command;
# a case file whose peers are slow may lower it for its own rows.

# add_row NAME OURS PEER RATIO GOAL RESULT
add_row() {
  printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$@" >> "$RESULTS/table.tsv"
}

# bench_skip NAME GOAL REASON: a row for a path the program does not have yet.
bench_skip() {
  add_row "$1" - - - "$2" "skip: $3"
}

# bench_has COMMAND: whether the bench program has that sub-command.
bench_has() {
  "$BENCH" 2>&1 | grep -q "^  $1 "
}

# median: the median of the numbers on stdin.
median() {
  sort -g | awk '{v[NR] = $1} END {if (NR == 0) exit 1; print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

# goal_text GOAL: how the goal column shows a ratio goal.
goal_text() {
  if [[ $1 == - ]]; then echo -; else echo "<= $1"; fi
}

# ratio_of OURS PEER: ours / peer to two places, "-" when the peer's time is nothing.
ratio_of() {
  awk -v a="$1" -v b="$2" 'BEGIN {if (b < 1e-4) print "-"; else printf "%.2f", a / b}'
}

# verdict RATIO GOAL CHECK-OK: pass when the check held and RATIO <= GOAL; info for a row with
# no goal of its own ("-"), shown beside another.
verdict() {
  if [[ $3 != yes ]]; then echo wrong; return; fi
  if [[ $2 == - ]]; then echo info; return; fi
  awk -v r="$1" -v g="$2" 'BEGIN {print (r <= g) ? "pass" : "fail"}'
}

# check_ok CHECK: "yes" when the command CHECK (a shell string) succeeds.
check_ok() {
  if [[ -z $1 ]] || bash -c "$1" >"$RESULTS/check.out" 2>&1; then echo yes; else echo no; fi
}

# bench_case NAME GOAL OURS PEER [CHECK]
#   Times the whole processes OURS and PEER (shell strings) side by side with hyperfine in one run:
#   medians in seconds and their ratio ours/peer. CHECK, when given, must succeed after the timing
#   (the result check), so that a fast wrong answer fails.
bench_case() {
  local name=$1 goal=$2 ours=$3 peer=$4 check=${5:-}
  local json="$RESULTS/$(echo "$name" | tr -c 'A-Za-z0-9' '_').json"
  # Without a shell between them and the clock, the short cases measure the programs alone.
  local shell=()
  [[ $ours$peer == *[\>\<\|\$\;\&\'\"]* ]] || shell=(--shell=none)
  if ! hyperfine "${shell[@]}" --style none --warmup 1 --min-runs "${BENCH_RUNS:-5}" --export-json "$json" \
      --command-name ours "$ours" --command-name peer "$peer" >"$RESULTS/hyperfine.out" 2>&1; then
    add_row "$name" - - - "$(goal_text "$goal")" error
    return
  fi
  local times ok t_ours t_peer
  times=$(python3 -c 'import json,sys; r={x["command"]: x["median"] for x in json.load(open(sys.argv[1]))["results"]}; print(r["ours"], r["peer"])' "$json")
  read -r t_ours t_peer <<<"$times"
  ok=$(check_ok "$check")
  local ratio
  ratio=$(ratio_of "$t_ours" "$t_peer")
  add_row "$name" "$(printf '%.3f s' "$t_ours")" "$(printf '%.3f s' "$t_peer")" "$ratio" "$(goal_text "$goal")" \
    "$(verdict "$ratio" "$goal" "$ok")"
}

# measure_of COMMAND...: runs the command once and prints the number on its "measure:" line.
measure_of() {
  "$@" 2>/dev/null | tee "$RESULTS/last.out" | sed -n 's/^measure: //p'
}

# bench_measure NAME GOAL UNIT CHECK OURS... -- PEER...
#   For a cost that the process's start-up would drown: each program times the path itself and
#   prints "measure: N". Runs ours and peer in turn BENCH_RUNS times and compares the medians. CHECK
#   runs with the last output of ours in $RESULTS/ours.out.
bench_measure() {
  local name=$1 goal=$2 unit=$3 check=$4
  shift 4
  local ours=() peer=()
  while [[ $1 != -- ]]; do ours+=("$1"); shift; done
  shift
  peer=("$@")
  : >"$RESULTS/m_ours"; : >"$RESULTS/m_peer"
  for ((i = 0; i < ${BENCH_RUNS:-5}; i++)); do
    measure_of "${ours[@]}" >>"$RESULTS/m_ours"
    cp "$RESULTS/last.out" "$RESULTS/ours.out"
    measure_of "${peer[@]}" >>"$RESULTS/m_peer"
  done
  local m_ours m_peer
  if ! m_ours=$(median <"$RESULTS/m_ours") || ! m_peer=$(median <"$RESULTS/m_peer"); then
    add_row "$name" - - - "$(goal_text "$goal")" error
    return
  fi
  local ratio
  ratio=$(ratio_of "$m_ours" "$m_peer")
  add_row "$name" "$m_ours $unit" "$m_peer $unit" "$ratio" "$(goal_text "$goal")" \
    "$(verdict "$ratio" "$goal" "$(check_ok "$check")")"
}

# list_file COUNT: the path of the generated list file of COUNT entries, made when missing. The
# name carries the generator's checksum, so a changed generator never reuses old data.
list_file() {
  local gen
  gen=$(sha256sum "$ROOT/bench/genlist.py" | cut -c1-8)
  local file="$DATA/list-$1-$gen.txt"
  if [[ ! -s $file ]]; then
    python3 "$ROOT/bench/genlist.py" "$1" "$file.tmp" && mv "$file.tmp" "$file"
  fi
  echo "$file"
}

# utf16_file LIST-FILE: the same text as UTF-16LE (what the list box holds), made when missing.
utf16_file() {
  local file="${1%.txt}.utf16"
  [[ -s $file ]] || { iconv -f UTF-8 -t UTF-16LE "$1" >"$file.tmp" && mv "$file.tmp" "$file"; }
  echo "$file"
}

# empty_dir NAME: a fresh, empty working directory for the window cases.
empty_dir() {
  rm -rf "$RESULTS/$1"
  mkdir -p "$RESULTS/$1"
  echo "$RESULTS/$1"
}
