# Load File of a million-line list beside iconv decoding the same file to UTF-16.
million="$DATA/million_lines.txt"
if [[ ! -f "$million" ]]; then
  python3 -c '
import sys
with open(sys.argv[1], "w", newline="") as f:
    for i in range(1000000):
        f.write(f"entry {i:07d} bread Dec/30/2026 3:04:05 PM\r\n")
' "$million"
fi
bench_case "Load File, 1,000,000 lines" 2 \
  "$BENCH load-file '$million' > '$RESULTS/loadfile.out'" \
  "iconv -f UTF-8 -t UTF-16 '$million' > /dev/null" \
  "grep -qx 1000000 '$RESULTS/loadfile.out'"
