# The high-score line, file and table with what they use from src/common.
# The game links them through zorbatrix_core; the fuzz build (fuzz/) compiles
# them again with its own sanitizers.
set(zorbatrix_score_sources
  ${CMAKE_CURRENT_LIST_DIR}/../src/common/lenient_number.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/common/number_format.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/common/random.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/scores/score_line.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/scores/score_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/scores/kept_entry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/scores/player_name.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../src/scores/score_table.cpp
)
# Reading, writing and naming files: the scores' and the sound's alike, so a
# library of its own in the game's build.
set(zorbatrix_file_sources ${CMAKE_CURRENT_LIST_DIR}/../src/common/files.cpp)
