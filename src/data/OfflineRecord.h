#pragma once

// Under the Offline server type the device's store is the only copy of the player record, so a
// change applied to the record in memory is stored at once: a restart loses nothing.
namespace offline_record {

void StoreIfOffline();

}  // namespace offline_record
