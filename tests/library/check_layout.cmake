# The seam between the integer code and the kernels, as docs/architecture.md
# draws it:
#   - the integer code (common/bignum) includes its own headers, kernels.h
#     and the random service's header, never a kernel folder's, tests no
#     processor macro and names no processor in its code (comments aside):
#     a processor is added without touching it;
#   - a kernel folder (each folder of lib/libnumora) includes its own
#     headers and the kernel contracts of lib/libnumora (kernels.h,
#     registry.h, and the headers of limb64/ and digit52/), and of the
#     integer code only bignumimpl.h, in the floating-point kernel's folder,
#     for the exported functions it defines.
#   cmake -DCORE=<common/bignum> -DKERNELS=<lib/libnumora> -DFLOAT=<its folder name> -P check_layout.cmake
cmake_minimum_required(VERSION 3.25)
set(faults "")

file(GLOB core_files ${CORE}/*.cpp ${CORE}/*.h)
set(allowed kernels.h numora_random.h)
set(processor_words "amd64|aarch64|arm64|x86|i386|sparc|powerpc|riscv|adx|bmi2|avx|ifma|neon")
foreach(f ${core_files})
  file(STRINGS ${f} lines)
  get_filename_component(name ${f} NAME)
  foreach(line ${lines})
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(h ${CMAKE_MATCH_1})
      if(NOT EXISTS ${CORE}/${h} AND NOT h IN_LIST allowed)
        list(APPEND faults "${name}: #include \"${h}\"")
      endif()
    elseif(line MATCHES "^[ \t]*#[ \t]*(if|ifdef|ifndef|elif).*(__x86_64__|__amd64__|__aarch64__|__arm__|__sparc|__i386__|__powerpc|__riscv)")
      list(APPEND faults "${name}: ${line}")
    else()
      string(REGEX REPLACE "//.*" "" code "${line}")
      string(TOLOWER "${code}" code)
      if(code MATCHES "(^|[^a-z0-9])(${processor_words})")
        list(APPEND faults "${name} names a processor: ${line}")
      endif()
    endif()
  endforeach()
endforeach()

file(GLOB folders LIST_DIRECTORIES true ${KERNELS}/*)
foreach(folder ${folders})
  if(NOT IS_DIRECTORY ${folder})
    continue()
  endif()
  get_filename_component(folder_name ${folder} NAME)
  file(GLOB kernel_files ${folder}/*.cpp ${folder}/*.h ${folder}/*.inc)
  foreach(f ${kernel_files})
    get_filename_component(file_name ${f} NAME)
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" h "${line}")
      if(EXISTS ${folder}/${h} OR EXISTS ${KERNELS}/${h})
        continue()
      endif()
      if(h STREQUAL "bignumimpl.h" AND folder_name STREQUAL FLOAT)
        continue()
      endif()
      list(APPEND faults "${folder_name}/${file_name}: #include \"${h}\" is neither its folder's nor a kernel contract")
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "the seam between the integer code and the kernels is crossed:\n  ${text}")
endif()
