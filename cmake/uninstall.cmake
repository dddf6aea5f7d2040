# cmake -D manifest=<install_manifest.txt> -D made_folders=<install_folders.txt> -P uninstall.cmake
# Removes every file the install listed, then each folder the install made
# (cmake/note_made_folders.cmake) once it is empty, deepest first. Anything
# else, the player's game folder included, is left as it is.
if(NOT EXISTS "${manifest}")
  message(FATAL_ERROR "Nothing to uninstall: ${manifest} is missing (run cmake --install first)")
endif()
file(STRINGS "${manifest}" files)
foreach(file IN LISTS files)
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing: ${file}")
    file(REMOVE "${file}")
  endif()
endforeach()

set(folders)
if(EXISTS "${made_folders}")
  file(STRINGS "${made_folders}" folders)
endif()
# Longest path first: a folder comes before its parents.
list(SORT folders COMPARE STRING ORDER DESCENDING)
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY "${folder}")
    file(GLOB left LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
    if(NOT left)
      message(STATUS "Removing folder: ${folder}")
      file(REMOVE_RECURSE "${folder}")
    endif()
  endif()
endforeach()
file(REMOVE "${manifest}" "${made_folders}")
