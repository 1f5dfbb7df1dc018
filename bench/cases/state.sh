# The state files: four lists of 250,000 entries, a 5 MB memo and its 5 MB backup, restored by
# the window at start and saved back at exit, beside cat and iconv moving the same bytes to and
# from UTF-16.
state_dir="$DATA/state"
if [[ ! -s "$state_dir/list4.vak" ]]; then
  mkdir -p "$state_dir"
  "$BENCH" state-make "$state_dir" >/dev/null
fi
state_files="$state_dir/list1.vak $state_dir/list2.vak $state_dir/list3.vak $state_dir/list4.vak $state_dir/memopad.rtf $state_dir/keep.vak"
state_peer_out="$DATA/state-peer"
mkdir -p "$state_peer_out"
state_check="$BENCH state-restore $state_dir | grep -qx 'entries 1000000 memo-lines [1-9][0-9]* backup-lines [1-9][0-9]*'"

bench_case "state restore" 3 \
  "$BENCH state-restore $state_dir" \
  "cat $state_files | iconv -f UTF-8 -t UTF-16LE >/dev/null" \
  "$state_check"
bench_case "state restore+save" 3 \
  "$BENCH state-roundtrip $state_dir" \
  "cat $state_files | iconv -f UTF-8 -t UTF-16LE | iconv -f UTF-16LE -t UTF-8 >$state_peer_out/all" \
  "$state_check"

# Saving alone: the round trip less the restore, on both sides.
python3 - "$RESULTS" >>"$RESULTS/table.tsv" <<'PY'
import json, os, sys
def medians(name):
    path = os.path.join(sys.argv[1], name + ".json")  # named as bench_case names them
    return {r["command"]: r["median"] for r in json.load(open(path))["results"]}
try:
    read, both = medians("state_restore_"), medians("state_restore_save_")
    ours, peer = both["ours"] - read["ours"], both["peer"] - read["peer"]
    ratio = ours / peer if peer > 0 else float("inf")
    print(f"state save (derived)\t{ours:.3f}\t{peer:.3f}\t{ratio:.2f}\t<= 3\t{'pass' if ratio <= 3 else 'fail'}")
except Exception:
    print("state save (derived)\t-\t-\t-\t<= 3\terror")
PY
