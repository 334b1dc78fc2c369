# SPDX-License-Identifier: GPL-3.0-or-later
# The probe configuration commands on one simulated probe, as a script would run them: what each prints and
# the exit code it ends with (0 done, 1 usage or refused, 2 a file, 3 the probe, whatever the command).
set(STATE ${WORK}/probe.state)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run expected pattern)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_CONFIG_HOME=${WORK}/config
                          ${CLI} ${ARGN} --simulate=${STATE}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err INPUT_FILE /dev/null)
  if(NOT status EQUAL expected)
    message(FATAL_ERROR "velmor-cli ${ARGN}: exit ${status}, expected ${expected}\n${out}${err}")
  endif()
  if(NOT "${out}${err}" MATCHES "${pattern}")
    message(FATAL_ERROR "velmor-cli ${ARGN}: output does not match \"${pattern}\":\n${out}${err}")
  endif()
endfunction()

run(0 "Probe clock: 01/03/2026 09:05:00" clock --set "01/03/2026 09:05")
run(1 "not a date and time" clock --set "31/02/2026 09:05")
run(1 "2000 to 2255 only, not 1999" clock --set "31/12/1999 23:00")
run(3 "Setting the probe's clock failed: request 0x12 \\(write date\\)" clock --set now --fault=stall:0x12)
run(3 "Reading the probe's clock failed" clock --fault=stall:0x13)
run(3 "Reading the probe failed: request 0x1A \\(record count\\)" read ${WORK}/out.mra --fault=stall:0x1A)
run(3 "Reading the probe's clock failed" probe-info --fault=stall:0x14)
run(3 "Connexion Failed" probe-info --fault=unplug-after:0)
run(1 "needs identification" params read ${WORK}/probe.par)
run(1 "Wrong Password !" params read ${WORK}/probe.par --password MIRTAL52)
run(0 "parameters of probe R1042" params read ${WORK}/probe.par --password mirtal52)
# A destination that cannot be written is refused before the probe is read: no "OK !" first.
run(2 "^velmor-cli: [^\n]*is a folder; nothing was written" params read ${WORK} --password mirtal52)
run(2 "No such file" params write ${WORK}/missing.par --password mirtal52)
file(WRITE ${WORK}/damaged.par "not a parameter file\r\n")
run(2 "not a parameter file" params write ${WORK}/damaged.par --password mirtal52)
# The automatic unlock of the administration dialog opens the same commands.
file(WRITE ${WORK}/config/Trevon/Velmor.conf "[General]\nAccess=Auto\n")
run(0 "written to probe R1042 and read back" params write ${WORK}/probe.par)
run(3 "did not keep the parameters sent" params write ${WORK}/probe.par --fault=garbled-parameters)

run(1 "Continue \\?.*give --yes" init --period 10)
run(1 "The period is incorrect !" init --period 0 --yes)
run(0 "initialised: period 10 min" init --period 10 --clock now --yes)
run(3 "Checking Parameters...\n.*did not keep the parameters sent \\(\"#Probe\": sent"
    init --yes --fault=garbled-parameters)
run(3 "did not accept the start command.*It is NOT recording: initialise it again" init --yes --fault=stall:0x15)
# Unplugged once its parameters were erased: a parameter file brings them back.
run(3 "disconnected while it erased its parameters" init --yes --fault=unplug-erase)
run(0 "Initialization successful" init --params ${WORK}/probe.par --yes)
run(0 "Sensor #1 : OK" check)
run(1 "Stop the probe \\?" stop)
run(0 "The probe has been stopped." stop --yes)
run(3 "USB Peripheral Not Found" check --fault=absent)
run(3 "did not accept the stop command.*It may still be recording" stop --yes --fault=stall:0x16)
run(3 "The sensor check failed" check --fault=stall:0x30)
run(1 "unknown fault" check --fault=stall:0x100)
