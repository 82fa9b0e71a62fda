# cmake -P script: writes a module-definition file listing every function of
# an import library (NM, IMPORT_LIB, DLL, DEF). X86_32 set: names carry the
# 32-bit x86 leading underscore, which the definition file leaves out (stdcall
# decorations stay).
execute_process(COMMAND ${NM} -g ${IMPORT_LIB} OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "nm failed on ${IMPORT_LIB}")
endif()
string(REGEX MATCHALL "[ \t]I __imp_[^\r\n]+" imports "${symbols}")
set(names "")
foreach(import ${imports})
  string(REGEX REPLACE "^[ \t]I __imp_" "" name "${import}")
  if(X86_32 AND name MATCHES "^_")
    string(SUBSTRING "${name}" 1 -1 name)
  endif()
  list(APPEND names "${name}")
endforeach()
list(REMOVE_DUPLICATES names)
list(JOIN names "\n" body)
file(WRITE ${DEF} "LIBRARY ${DLL}.dll\nEXPORTS\n${body}\n")
