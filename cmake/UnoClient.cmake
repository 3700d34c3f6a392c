# The C++ UNO client of the office program (Debian package libreoffice-dev).
#
# vestro_uno_client(<target> SOURCES <files...> TYPES <uno types...>)
# Generates the C++ headers of the runtime's own types and of the given office types (and of
# every type they use) from the office's installed type databases into the build tree, lets the
# given sources of <target> include them, and links <target> to the UNO runtime. Only those
# sources see UNO: its headers stay out of the rest.
set(VESTRO_OFFICE_PROGRAM_DIR /usr/lib/libreoffice/program)
set(VESTRO_OFFICE_SDK_DIR /usr/lib/libreoffice/sdk)
find_program(VESTRO_CPPUMAKER cppumaker HINTS ${VESTRO_OFFICE_SDK_DIR}/bin REQUIRED)
foreach(lib uno_cppu uno_cppuhelpergcc3 uno_sal uno_salhelpergcc3)
  find_library(VESTRO_LIB_${lib} ${lib} HINTS ${VESTRO_OFFICE_SDK_DIR}/lib REQUIRED)
endforeach()

function(vestro_uno_client target)
  cmake_parse_arguments(ARG "" "" "SOURCES;TYPES" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/uno-types)
  set(stamp ${out}/.stamp)
  set(type_args)
  foreach(t IN LISTS ARG_TYPES)
    list(APPEND type_args -T${t})
  endforeach()
  set(rdbs ${VESTRO_OFFICE_PROGRAM_DIR}/types.rdb ${VESTRO_OFFICE_PROGRAM_DIR}/types/offapi.rdb)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E remove_directory ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
    COMMAND ${VESTRO_CPPUMAKER} -O${out} ${VESTRO_OFFICE_PROGRAM_DIR}/types.rdb
    COMMAND ${VESTRO_CPPUMAKER} -O${out} ${type_args} ${rdbs}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${rdbs}
    COMMENT "Generating the office's UNO type headers for ${target}"
    VERBATIM)
  add_custom_target(${target}_uno_types DEPENDS ${stamp})
  add_dependencies(${target} ${target}_uno_types)

  foreach(src IN LISTS ARG_SOURCES)
    # The bridge builds its proxies' virtual tables at run time, without the type information
    # the sanitizer's vptr check reads.
    set(options -fno-sanitize=vptr)
    set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES
      INCLUDE_DIRECTORIES "${out};/usr/include/libreoffice"
      COMPILE_DEFINITIONS "LINUX;UNX;GCC;CPPU_ENV=gcc3"
      COMPILE_OPTIONS "${options}")
  endforeach()
  # The runtime libraries are loaded from the office's folder, where they find their neighbours.
  target_link_options(${target} PRIVATE -Wl,-rpath-link,${VESTRO_OFFICE_PROGRAM_DIR}
    -Wl,-rpath,${VESTRO_OFFICE_PROGRAM_DIR})
  target_link_libraries(${target} PRIVATE ${VESTRO_LIB_uno_cppu} ${VESTRO_LIB_uno_cppuhelpergcc3}
    ${VESTRO_LIB_uno_sal} ${VESTRO_LIB_uno_salhelpergcc3})
endfunction()
