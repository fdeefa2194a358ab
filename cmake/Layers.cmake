# Each layer and each room is a library that declares what it links. A library's headers are
# seen only by the targets that link it: they are published as links under
# <build>/include/<target>/<folder>/, and that folder is the library's one include directory.
# No target has the source root on its include path, so an #include of a header from a layer
# above or from a room not linked fails with "No such file or directory".

define_property(GLOBAL PROPERTY ZENFO_PUBLISHED_HEADERS
  BRIEF_DOCS "Headers some library publishes" FULL_DOCS "Checked by zenfo_check_headers().")

# zenfo_publish_headers(<target> <sources>...): the headers among <sources> (names relative to
# the current folder) become what linking <target> lets a file include, as "<folder>/<name>".
function(zenfo_publish_headers target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  # A header moved to another library must not stay visible from here.
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(source IN LISTS ARGN)
    if(source MATCHES "\\.h$")
      file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${source} ${root}/${folder}/${source} SYMBOLIC)
      set_property(GLOBAL APPEND PROPERTY ZENFO_PUBLISHED_HEADERS ${folder}/${source})
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# zenfo_library(<target> LOGIC|WINDOWS|MODULE SOURCES <files>... LINKS <targets>...)
# LOGIC: text in, text out; links Qt6::Core and logic libraries only, never a widget.
# WINDOWS: windows and commands; links the kit (and through it the platform layer and core)
# and whatever rooms it declares.
# MODULE: a shared module the program loads when it first needs it; it links libraries of its
# own and nothing of the program. Only a module may link the browser engine, which would
# otherwise be loaded, with a graphics context, at every start.
function(zenfo_library target kind)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;LINKS")
  foreach(link IN LISTS arg_LINKS)
    if(link MATCHES "^Qt6::WebEngine" AND NOT kind STREQUAL "MODULE")
      message(FATAL_ERROR "${target} is not a module: it may not link ${link}")
    endif()
  endforeach()
  if(kind STREQUAL "MODULE")
    add_library(${target} MODULE ${arg_SOURCES})
  else()
    add_library(${target} STATIC ${arg_SOURCES})
  endif()
  zenfo_publish_headers(${target} ${arg_SOURCES})
  if(kind STREQUAL "MODULE")
    foreach(link IN LISTS arg_LINKS)
      if(link MATCHES "^zenfo_")
        message(FATAL_ERROR "${target} is a module: it may not link ${link}")
      endif()
    endforeach()
    target_link_libraries(${target} PRIVATE zenfo_common ${arg_LINKS})
  elseif(kind STREQUAL "LOGIC")
    foreach(link IN LISTS arg_LINKS)
      if(link MATCHES "^Qt6::(Gui|Widgets|Svg|PrintSupport)$|^QScintilla::|^zenfo_(kit|platform)$"
         OR (link MATCHES "^zenfo_" AND NOT link MATCHES "^zenfo_core$|_logic$"))
        message(FATAL_ERROR "${target} is logic: it may not link ${link}")
      endif()
    endforeach()
    target_link_libraries(${target} PUBLIC zenfo_common Qt6::Core ${arg_LINKS})
    target_precompile_headers(${target} REUSE_FROM zenfo_core)
  elseif(kind STREQUAL "WINDOWS")
    target_link_libraries(${target} PUBLIC zenfo_common ${arg_LINKS})
    target_precompile_headers(${target} REUSE_FROM zenfo_kit)
  else()
    message(FATAL_ERROR "zenfo_library(${target}): LOGIC, WINDOWS or MODULE, not ${kind}")
  endif()
endfunction()

# Every header of the layers and rooms belongs to some library: one left out could only be
# included by the files beside it.
function(zenfo_check_headers)
  get_property(published GLOBAL PROPERTY ZENFO_PUBLISHED_HEADERS)
  file(GLOB headers RELATIVE ${PROJECT_SOURCE_DIR} ${ARGN})
  foreach(header IN LISTS headers)
    if(NOT header IN_LIST published)
      message(FATAL_ERROR "${header} is in no library's SOURCES")
    endif()
  endforeach()
endfunction()
