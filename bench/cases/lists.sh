# The lists at a million entries: reading and writing a list file, Load File, adding one entry.
list=$(list_file 1000000)
utf16=$(utf16_file "$list")
digest=$(sha256sum <"$utf16" | cut -d' ' -f1)
dir=$(empty_dir lists)

bench_case "read a list file into a list box (1,000,000 lines)" 2 \
  "$BENCH read-list $list" \
  "iconv -f UTF-8 -t UTF-16LE $list >/dev/null" \
  "out=\$($BENCH read-list $list --digest) && grep -qx 'entries 1000000' <<<\"\$out\" && grep -qx 'digest $digest' <<<\"\$out\""

bench_case "write a list box to a list file (1,000,000 entries)" 2 \
  "$BENCH write-list $utf16 $RESULTS/ours.txt" \
  "iconv -f UTF-16LE -t UTF-8 $utf16 >$RESULTS/peer.txt" \
  "cmp -s $RESULTS/ours.txt $list"

first=$(head -n 1 "$list" | tr -d '\r')
bench_case "Load File into a shown list box, to its paint" 1.5 \
  "$BENCH load-list $list $dir" \
  "$BENCH read-list $list" \
  "out=\$($BENCH load-list $list $dir) && grep -qx 'entries 1000000' <<<\"\$out\" && grep -qxF 'first entry shown: $first' <<<\"\$out\""

clicks=200
bench_measure "add one entry to a list of 1,000,000 and scroll to it" 2 "ms" \
  "grep -qx 'entries $((1000000 + clicks))' $RESULTS/ours.out && grep -qx 'last entry in view: yes' $RESULTS/ours.out" \
  "$BENCH" add-entry 1000000 $clicks "$dir" -- "$BENCH" add-entry 0 $clicks "$dir"
