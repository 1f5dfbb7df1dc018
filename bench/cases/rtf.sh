# The memo's RTF form: a 5 MB memo of 100,000 formatted paragraphs read into the editor, beside
# pandoc, unrtf and LibreOffice turning the same file into text; and our write beside our read.
memo="$DATA/memo-100k.rtf"
[[ -s "$memo" ]] || "$BENCH" rtf-make "$memo"
office_profile=$(mktemp -d)
check_read="'$BENCH' rtf-read '$memo' | grep -qx '100000 paragraphs'"
# The peers take seconds to minutes a run: fewer runs, and unrtf stopped after a minute.
BENCH_RUNS=${BENCH_RUNS:-2}
bench_case "rtf read vs pandoc" 0.1 "'$BENCH' rtf-read '$memo'" "pandoc -f rtf -t plain '$memo' -o /dev/null" "$check_read"
bench_case "rtf read vs LibreOffice" 0.1 "'$BENCH' rtf-read '$memo'" \
  "timeout 300 soffice -env:UserInstallation=file://$office_profile --headless --convert-to txt:Text --outdir $office_profile '$memo' >/dev/null 2>&1"
bench_case "rtf read vs unrtf (stopped at 60 s)" 0.1 "'$BENCH' rtf-read '$memo'" \
  "timeout 60 unrtf --text '$memo' >/dev/null 2>&1; true"
# Read and write against read alone: a ratio of 2 or less means writing is no slower than reading.
bench_case "rtf read+write vs rtf read" 2.0 "'$BENCH' rtf-read-write '$memo' '$DATA/memo-out.rtf'" \
  "'$BENCH' rtf-read '$memo'" "cmp '$memo' '$DATA/memo-out.rtf'"
rm -rf "$office_profile"
