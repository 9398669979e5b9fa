# Build settings: values the game needs but which must not be literals in its code.
# Override any of them with -D on the cmake command line or in a preset.
set(VANDREL_PHP_VER 1 CACHE STRING "Server-interface and application version sent as ServerVer")
set(VANDREL_CACHE_MGR_VER 1 CACHE STRING "Cache version; a change empties the download cache")

include(${CMAKE_CURRENT_LIST_DIR}/ShippingCheck.cmake)
option(VANDREL_SHIPPING_BUILD "Shipping build: refuses the committed development keys below" OFF)

# Cipher of the master cache and the login save data (32 ASCII characters each),
# and the integrity key of the login save data (11 ASCII characters).
set(VANDREL_CRYPT_KEY "${VANDREL_DEVELOPMENT_CRYPT_KEY}" CACHE STRING "Cipher key (32 ASCII characters)")
set(VANDREL_CRYPT_IV "${VANDREL_DEVELOPMENT_CRYPT_IV}" CACHE STRING "Cipher IV (32 ASCII characters)")
set(VANDREL_SAVEDATA_HASH_KEY "${VANDREL_DEVELOPMENT_SAVEDATA_HASH_KEY}" CACHE STRING "Login save data integrity key (11 ASCII characters)")

foreach(setting KEY IV)
  string(LENGTH "${VANDREL_CRYPT_${setting}}" len)
  if(NOT len EQUAL 32)
    message(FATAL_ERROR "VANDREL_CRYPT_${setting} must be 32 ASCII characters, got ${len}")
  endif()
endforeach()
string(LENGTH "${VANDREL_SAVEDATA_HASH_KEY}" len)
if(NOT len EQUAL 11)
  message(FATAL_ERROR "VANDREL_SAVEDATA_HASH_KEY must be 11 ASCII characters, got ${len}")
endif()

# Seed mixed into the integrity hash of every backed-up home and quest value (14 lower-case
# letters and digits).
set(VANDREL_BACKUP_HASH_SEED "${VANDREL_DEVELOPMENT_BACKUP_HASH_SEED}" CACHE STRING "Backup integrity seed (14 lower-case letters and digits)")
if(NOT VANDREL_BACKUP_HASH_SEED MATCHES "^[a-z0-9]+$")
  message(FATAL_ERROR "VANDREL_BACKUP_HASH_SEED must be lower-case letters and digits")
endif()
string(LENGTH "${VANDREL_BACKUP_HASH_SEED}" len)
if(NOT len EQUAL 14)
  message(FATAL_ERROR "VANDREL_BACKUP_HASH_SEED must be 14 characters, got ${len}")
endif()

if(VANDREL_SHIPPING_BUILD)
  vandrel_check_shipping_settings()
endif()

if(VANDREL_DEVELOPMENT_BUILD)
  set(VANDREL_DEVELOPMENT_BUILD_VALUE true)
else()
  set(VANDREL_DEVELOPMENT_BUILD_VALUE false)
endif()
if(VANDREL_DEBUG_GUI)
  set(VANDREL_DEBUG_GUI_VALUE true)
else()
  set(VANDREL_DEBUG_GUI_VALUE false)
endif()

# Developer key of the attribution-analytics service (22 ASCII letters and digits). Empty keeps
# the service unconfigured, which is what every build outside the release pipeline wants.
set(VANDREL_APPSFLYER_KEY "" CACHE STRING "Attribution-analytics developer key (22 letters and digits, or empty)")
if(NOT VANDREL_APPSFLYER_KEY STREQUAL "" AND NOT VANDREL_APPSFLYER_KEY MATCHES "^[A-Za-z0-9]+$")
  message(FATAL_ERROR "VANDREL_APPSFLYER_KEY must be ASCII letters and digits")
endif()
string(LENGTH "${VANDREL_APPSFLYER_KEY}" len)
if(NOT len EQUAL 0 AND NOT len EQUAL 22)
  message(FATAL_ERROR "VANDREL_APPSFLYER_KEY must be 22 characters or empty, got ${len}")
endif()
