#pragma once
// The kinds of boot login and the outcomes of a failed one, shared by the boot and the backend
// manager that performs the login.
enum class LOGIN_TYPE { DEVICE_ID = 0, SOCIAL = 1, EMAIL = 2 };
enum class BACKEND_ERROR { COMMON = 0, EMAIL_USED = 1, WRONG_PASS = 2, INVALID_PASS = 3, ACCOUNT_NOT_FOUND = 4 };
