# cmake -DMSI=... -DMSIINFO=... -DMSIBUILD=... -DSUBJECT=... -DAUTHOR=...
#       -DTEMPLATE=... -DPACKAGE_CODE=... -P FinishMsi.cmake
# What wixl cannot say, said in the MSI it made: the earlier versions' row
# of the Upgrade table includes its maximum, this version, so that a build
# whose version differs in the fourth field alone, which Windows Installer
# does not compare, is replaced too (Attributes 769: features migrated,
# minimum and maximum included); and the summary's package code, the
# build's own rather than a random one. Run at a fixed time (faketime), so
# that the MSI keeps no time of the build.
get_filename_component(folder ${MSI} DIRECTORY)
set(table ${folder}/Upgrade.idt)
execute_process(COMMAND ${MSIINFO} export ${MSI} Upgrade OUTPUT_VARIABLE rows COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\t256\t\tEARLIERCOPIES" "\t769\t\tEARLIERCOPIES" changed "${rows}")
if(changed STREQUAL rows)
  message(FATAL_ERROR "the MSI's Upgrade table has no row EARLIERCOPIES of Attributes 256:\n${rows}")
endif()
file(WRITE ${table} "${changed}")
execute_process(COMMAND ${MSIBUILD} ${MSI} -i ${table} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${table})
execute_process(COMMAND ${MSIBUILD} ${MSI} -s "${SUBJECT}" "${AUTHOR}" "${TEMPLATE}" "{${PACKAGE_CODE}}" COMMAND_ERROR_IS_FATAL ANY)
