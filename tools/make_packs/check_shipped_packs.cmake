# Makes the packs again with the command that made the shipped ones and expects the same bytes:
# a change to the generator, its random draws or a rule that alters what the game makes from a
# seed shows up here, and the shipped packs are then made again with that command.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${TOOL} ${WORK} 36 --seed 1 RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make_packs failed: ${rc}")
endif()
foreach(n 06 07 08 09 10 11 12 13 14 15 16 17 18)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/LdPack${n}.ldv
                  ${SHIPPED}/LdPack${n}.ldv RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "LdPack${n}.ldv made from seed 1 differs from the shipped one; make the "
                        "packs again: tools/make_packs/make_packs ../assets/packs 36 --seed 1")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
