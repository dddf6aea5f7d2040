# Run by `cmake --install` before it copies anything: adds to
# ${zorbatrix_made_folders} every folder of ${zorbatrix_install_dirs} (and
# every parent below the prefix) that does not exist yet, so the uninstall
# knows which folders are the install's own. Folders an earlier install made
# stay on the list. A staged install (DESTDIR, as for the package) notes nothing.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
set(made)
if(EXISTS "${zorbatrix_made_folders}")
  file(STRINGS "${zorbatrix_made_folders}" made)
endif()
foreach(dir IN LISTS zorbatrix_install_dirs)
  cmake_path(ABSOLUTE_PATH dir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE)
  while(NOT EXISTS "${dir}")
    list(APPEND made "${dir}")
    cmake_path(GET dir PARENT_PATH dir)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES made)
list(JOIN made "\n" text)
file(WRITE "${zorbatrix_made_folders}" "${text}\n")
