# The probe configuration commands on one simulated probe, as a script would run them: what each prints and
# the exit code it ends with (0 done, 1 usage or refused, 2 a file, 3 the probe).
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
run(1 "needs identification" params read ${WORK}/probe.par)
run(1 "Wrong Password !" params read ${WORK}/probe.par --password MIRTAL52)
run(0 "parameters of probe R1042" params read ${WORK}/probe.par --password mirtal52)
run(2 "No such file" params write ${WORK}/missing.par --password mirtal52)
file(WRITE ${WORK}/damaged.par "not a parameter file\r\n")
run(2 "not a parameter file" params write ${WORK}/damaged.par --password mirtal52)
# The automatic unlock of the administration dialog opens the same commands.
file(WRITE ${WORK}/config/Trevon/Velmor.conf "[General]\nAccess=Auto\n")
run(0 "OK !" params write ${WORK}/probe.par)

run(1 "Continue \\?.*give --yes" init --period 10)
run(1 "The period is incorrect !" init --period 0 --yes)
run(0 "initialised: period 10 min" init --period 10 --clock now --yes)
run(3 "Initialization failed" init --yes --fault=garbled-parameters)
# Unplugged once its parameters were erased: a parameter file brings them back.
run(3 "disconnected while it erased its parameters" init --yes --fault=unplug-erase)
run(0 "Initialization successful" init --params ${WORK}/probe.par --yes)
run(0 "Sensor #1 : OK" check)
run(1 "Stop the probe \\?" stop)
run(0 "The probe has been stopped." stop --yes)
run(3 "USB Peripheral Not Found" check --fault=absent)
