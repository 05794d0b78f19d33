#pragma once

#include <string>
#include <string_view>

namespace Client::Framework::Servers {

/// The game API's fixed values: the device type sent with requests and the
/// endpoint paths below the base address. The addresses themselves are
/// settings of the build (`Engine::Settings`), read on every call so a
/// changed setting takes effect at once.
class ServerConfig final {
public:
    ServerConfig() = delete;

    enum class DeviceType { none = 0, ios = 1, android = 2 };

    static constexpr DeviceType Device = DeviceType::android;

    // Settings keys of the addresses.
    static constexpr std::string_view BaseURLSetting = "BaseURL";
    static constexpr std::string_view MasterURLSetting = "MasterURL";
    static constexpr std::string_view FormURLSetting = "FormURL";
    static constexpr std::string_view FormKrURLSetting = "FormKrURL";
    static constexpr std::string_view RedirectURLSetting = "RedirectURL";

    /// The game API's base address, ending in "/".
    static std::string BaseURL();
    /// The master-data server's base address, ending in "/"; the loader
    /// appends "dao/quell/get_rootmaster.php" or "dao/quell/get_master.php".
    static std::string MasterURL();
    /// Feedback forms (Japanese, Korean) with the placeholders {0} device
    /// type, {1} application version, {2} user id.
    static std::string FormURL();
    static std::string FormKrURL();
    /// Short link used in share texts.
    static std::string RedirectURL();

    static constexpr std::string_view ForceUpdateAPI = "common/forceupdate.php";
    static constexpr std::string_view CreateUserIdAPI = "common/create_userid.php";
    static constexpr std::string_view OperationCoinCheckAPI = "common/operationgemcheck.php";
    static constexpr std::string_view OperationCoinDeleteAPI = "common/operationgemdelete.php";
    static constexpr std::string_view GemBalanceAPI = "common/getgembalance.php";
    static constexpr std::string_view GemAdditionAPI = "common/gemaddition.php";
    static constexpr std::string_view GemSetAPI = "common/gemset.php";
    static constexpr std::string_view InterstitialIntervalAPI = "pallorin/interstitial_interval.php";
    static constexpr std::string_view StageProgressAPI = "pallorin/stageprogress.php";
    static constexpr std::string_view StageProgressVerAPI = "pallorin/stageprogress_version.php";
    static constexpr std::string_view OpenCheckAPI = "common/opencheck.php";
    static constexpr std::string_view DeviceChangeGenerateAPI = "common/devicechangegenerate.php";
    static constexpr std::string_view DeviceChangeExecuteAPI = "common/devicechangeexecute.php";
    // The path is spelled this way on the server.
    static constexpr std::string_view DeviceChangeDeleteAPI = "common/devciechangedelete.php";

    /// The member's name as sent in the "device" field ("android").
    static std::string_view DeviceName(DeviceType type);
    /// `BaseURL()` followed by `path` (the API's "{0}{1}" join).
    static std::string ApiURL(std::string_view path);
};

} // namespace Client::Framework::Servers
