# Fails when a source of a room that must stay free of the system's interfaces includes anything
# but the C++ standard library in angle brackets (POSIX, Qt, a third-party library).
#   cmake -DROOM=engine -DSTAMP=<file> -DSOURCES=<a;b;...> -P standard_headers_only.cmake
cmake_minimum_required(VERSION 3.25)
set(_standard
  algorithm any array atomic bit bitset cassert cctype cerrno cfloat charconv chrono cinttypes climits
  clocale cmath compare concepts condition_variable cstddef cstdint cstdio cstdlib cstring ctime cwchar
  cwctype deque exception execution filesystem format forward_list functional initializer_list iomanip
  ios iosfwd iostream istream iterator limits list locale map memory memory_resource mutex new numbers
  numeric optional ostream queue random ranges ratio regex scoped_allocator set shared_mutex source_location
  span sstream stack stdexcept stop_token streambuf string string_view system_error thread tuple
  type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant vector version)
set(_fehler "")
foreach(_datei IN LISTS SOURCES)
  file(STRINGS ${_datei} _zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*<")
  foreach(_zeile IN LISTS _zeilen)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*<([^>]*)>.*" "\\1" _kopf "${_zeile}")
    if(NOT _kopf IN_LIST _standard)
      string(APPEND _fehler "\n  ${_datei}: <${_kopf}>")
    endif()
  endforeach()
endforeach()
if(_fehler)
  message(FATAL_ERROR "${ROOM}/ includes only the C++ standard library, but:${_fehler}")
endif()
get_filename_component(_ordner ${STAMP} DIRECTORY)
file(MAKE_DIRECTORY ${_ordner})
file(TOUCH ${STAMP})
