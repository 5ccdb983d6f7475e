# SPDX-License-Identifier: GPL-3.0-or-later

cmake_policy(SET CMP0054 NEW)
# Runs PROGRAM with ARGS (a ;-list) and checks its exit status and output.
# A cross-built PROGRAM runs through EMULATOR (Wine for Windows).
string(REPLACE "|" ";" ARGS "${ARGS}")
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${ARGS}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
# Windows text streams end lines with CR LF.
string(REPLACE "\r\n" "\n" out "${out}")
string(REPLACE "\r\n" "\n" err "${err}")
if(NOT status EQUAL EXPECTED_EXIT)
  message(FATAL_ERROR "exit ${status}, expected ${EXPECTED_EXIT}\nstdout: ${out}\nstderr: ${err}")
endif()
if(STREAM STREQUAL "err")
  set(text "${err}")
else()
  set(text "${out}")
endif()
if(NOT text MATCHES "${PATTERN}")
  message(FATAL_ERROR "output does not match ${PATTERN}\nstdout: ${out}\nstderr: ${err}")
endif()
