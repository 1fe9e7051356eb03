# Values of the build's own choosing. A save opens only in builds with the same pass phrase and filler.

set(PELMORA_SAVE_PASSPHRASE "Lantern" CACHE STRING "Seven ASCII letters that key the save")
set(PELMORA_SAVE_FILLER 90 CACHE STRING "The byte that pads the pass phrase to a 16-byte key")
set(PELMORA_SCRAMBLE_ALPHABET "tGM1Z9AmgERFwPONi3fzHXV+0eYDlxIn2BchdLq8uTjCbQpa4/U7rJsSKy65kovW"
    CACHE STRING "The 64 base64 characters in the order that scrambled data files use")
