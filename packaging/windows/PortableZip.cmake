# cmake -DPROGRAM=... -DFOLDER=... -DZIP=... -DZIP_PROGRAM=zip -DDAY=YYYY-MM-DD -P PortableZip.cmake
# The portable zip from FOLDER's LICENSE.txt and README.txt and PROGRAM:
# each file with a fixed mode, the day as its time, in a fixed order, so
# that neither the umask nor the hour of the build reaches its bytes.
file(COPY_FILE ${PROGRAM} ${FOLDER}/Quorvane.exe)
file(CHMOD ${FOLDER}/Quorvane.exe PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
     WORLD_READ WORLD_EXECUTE)
file(CHMOD ${FOLDER}/LICENSE.txt ${FOLDER}/README.txt PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(REMOVE ${ZIP})
# Info-ZIP's zip keeps the DOS time, local time, alone (-X drops the extra
# fields, whose access and change times the build would set): in UTC here.
execute_process(COMMAND touch -d "${DAY} 00:00:00 UTC" Quorvane.exe LICENSE.txt README.txt
                WORKING_DIRECTORY ${FOLDER} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${ZIP_PROGRAM} -q -X -9 ${ZIP} Quorvane.exe LICENSE.txt README.txt
                WORKING_DIRECTORY ${FOLDER} COMMAND_ERROR_IS_FATAL ANY)
