# Saves for the shell tests, built byte by byte.

# write_save FILE ITEMS: a first-release save of "Tester" with none of the
# optional fields and ITEMS zeroed item records.
write_save() {
  local items=$2
  {
    printf '\x55\xaa\x55\xaa\x47\x00\x00\x00Tester'
    head -c $((581 - 14 + 62)) /dev/zero  # the rest of the header, the vitals, skills and tags
    printf "\\x$(printf %02x $((items & 255)))\\x$(printf %02x $((items >> 8)))"
    head -c $((items * 27)) /dev/zero
  } >"$1"
}

# attribute FILE OFFSET: the signed 32-bit number at OFFSET.
attribute() { od -An -t d4 -j "$2" -N 4 "$1" | tr -d ' '; }
