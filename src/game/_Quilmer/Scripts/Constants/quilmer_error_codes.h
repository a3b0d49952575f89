#pragma once

// The back-end's failure codes. The client only passes them on.

namespace tide::Quilmer {

inline constexpr int kSuccess = 0;
// The client's own code, for an exchange that gave no usable reply.
inline constexpr int kNoUsableReply = -1;

enum class kQuilmerPurchaseErrorCode {
  PurchaseItemNotFound = 1,
  UserAppMismatch = 2,
  TransactionPreviouslyVerified = 3,
  DatabaseUpdateFailure = 4,
  AuthenticationKeyFileMissing = 5,
  AuthenticationOrParameterMissing = 11,
  AppStoreApiError = 21,
  AppStoreProductIdMismatch = 22,
  GooglePlayApiError = 31,
  GooglePlayAcknowledgementVerified = 32,
  GooglePlayAccountIdMismatch = 33,
};

enum class kQuilmerMissionActionErrorCode {
  MissionHistoryExists = 1,
  MissionInProgressExists = 2,
  MissionNotJoinable = 3,
  AuthenticationOrParameterMissing = 11,
};

enum class kQuilmerMissionFailedErrorCode {
  MissionHistoryAbsent = 1,
  MissionStatusNotOccurring = 2,
  AuthenticationOrParameterMissing = 11,
};

enum class kQuilmerMissionCompleteErrorCode {
  MissionHistoryAbsent = 1,
  MissionStatusNotOccurring = 2,
  MissionNotJoinable = 3,
  DatabaseUpdateFailure = 4,
  AuthenticationOrParameterMissing = 5,
};

}  // namespace tide::Quilmer
