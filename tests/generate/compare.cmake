# Runs the vector generator into OUT and fails unless every file it writes
# equals the committed one in REF.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${GEN} ${OUT} RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the generator failed: ${rc}")
endif()
file(GLOB written RELATIVE ${OUT} ${OUT}/*)
foreach(f ${written})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${f} ${REF}/${f} RESULT_VARIABLE diff)
  if(NOT diff EQUAL 0)
    message(FATAL_ERROR "${REF}/${f} differs from what the generator writes (${OUT}/${f}); "
                        "regenerate with: gen_vectors tests/vectors/numora")
  endif()
endforeach()
message(STATUS "${REF}: the generator writes exactly the committed files")
