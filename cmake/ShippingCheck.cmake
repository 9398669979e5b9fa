# The development values of the build's secrets, committed so that every developer and test machine
# builds alike. A shipping build must not carry them: anyone with the source could read the saves
# and forge the login data of its players.
set(VANDREL_DEVELOPMENT_CRYPT_KEY "vandrel-master-cache-key-0000001")
set(VANDREL_DEVELOPMENT_CRYPT_IV "vandrel-master-cache-iv-00000001")
set(VANDREL_DEVELOPMENT_SAVEDATA_HASH_KEY "vandrel-lsd")
set(VANDREL_DEVELOPMENT_BACKUP_HASH_SEED "vandrelbackup1")
set(VANDREL_SECRET_SETTINGS CRYPT_KEY CRYPT_IV SAVEDATA_HASH_KEY BACKUP_HASH_SEED)

# Stops the configuration when any secret still holds its development value, naming each such
# setting (never a value).
function(vandrel_check_shipping_settings)
  set(unset "")
  foreach(name ${VANDREL_SECRET_SETTINGS})
    if(NOT DEFINED VANDREL_${name} OR "${VANDREL_${name}}" STREQUAL "${VANDREL_DEVELOPMENT_${name}}")
      list(APPEND unset VANDREL_${name})
    endif()
  endforeach()
  if(unset)
    list(JOIN unset ", " names)
    message(FATAL_ERROR
      "VANDREL_SHIPPING_BUILD is ON, but these settings still hold the committed development values: "
      "${names}. Set each one to the release's own secret (-D<setting>=<value>).")
  endif()
endfunction()

# cmake -DVANDREL_CRYPT_KEY=... -P cmake/ShippingCheck.cmake checks the values alone.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  vandrel_check_shipping_settings()
endif()
