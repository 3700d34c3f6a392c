/*
 * Brings the updater program up to date and then finds out whether the server has newer question
 * data, which it reports but does not download. Run reads the updater's version file, calls
 * InstallUpdater when the server's number is higher, and goes on to the data version; the first
 * failure ends it with a code. Version files and the signature pass through versions_ with a small
 * cap, the program through programs_ with the cap from the settings. Downloads are written under
 * temporary names and renamed, so a broken transfer leaves the earlier file alone.
 */
#include "update/UpdateCheck.h"

#include <unistd.h>

#include <system_error>

#include "platform/crypto/Signature.h"
#include "update/VersionFile.h"

namespace fs = std::filesystem;

namespace {

// A version file larger than this is no version file.
constexpr std::uint64_t kVersionFetchCap = 64 * 1024;

// A temporary name beside `file` that no other run uses.
fs::path TemporaryBeside(const fs::path& file) {
    // Staying in the same folder keeps the later rename within one file system. With process id
    // 412, version.txt becomes version.txt.part412. Threads of one process share the name, so they
    // must not fetch the same file at once.
    return fs::path(file).concat(".part" + std::to_string(::getpid()));
}

void RemoveQuietly(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
}

// Copies `from` to `to` through a temporary file and a rename, with mode `perms`.
bool CopyReplacing(const fs::path& from, const fs::path& to, fs::perms perms) {
    const fs::path tmp = TemporaryBeside(to);
    std::error_code ec;
    fs::copy_file(from, tmp, fs::copy_options::overwrite_existing, ec);
    if (!ec) {
        // The mode is set before the rename, so the target never appears under its final name with
        // the wrong permissions. Each step runs only while ec is clear, and one test at the end
        // handles all failures.
        fs::permissions(tmp, perms, ec);
    }
    if (!ec) {
        fs::rename(tmp, to, ec);
    }
    if (ec) {
        RemoveQuietly(tmp);
        return false;
    }
    return true;
}

constexpr fs::perms kProgramMode = fs::perms::owner_all | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read |
                                   fs::perms::others_exec;
constexpr fs::perms kDataMode =
    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;

}  // namespace

fs::path UpdateCheck::UpdaterVersionFile(const fs::path& program) {
    return program / "update" / "AUver.txt";
}

// Run and NoticeCheck::CheckVersion both download to this path, which is one reason UpdateScreen
// lets only one of them run at a time.
fs::path UpdateCheck::DataVersionFile(const fs::path& program) {
    return program / "update" / "version.txt";
}

fs::path UpdateCheck::DownloadedUpdater(const fs::path& program) {
    return program / "update" / "AutoUpdate" / "AutoUpdate.exe";
}

fs::path UpdateCheck::InstalledUpdater(const fs::path& program) {
    return program / "AutoUpdate.Exe";
}

fs::path UpdateCheck::SignatureOf(const fs::path& updater) {
    // The suffix is added to the whole name, giving AutoUpdate.Exe.sig; replacing the extension
    // would lose the .Exe.
    return fs::path(updater).concat(".sig");
}

UpdateCheck::UpdateCheck(Input input)
    : in_(std::move(input)),
      versions_(in_.settings.update_host, in_.settings.Limits(kVersionFetchCap)),
      programs_(in_.settings.update_host, in_.settings.Limits(in_.settings.max_bytes)) {}

void UpdateCheck::Cancel() {
    versions_.Cancel();
    programs_.Cancel();
}

int UpdateCheck::DownloadFile(plat::net::HttpClient& client, const std::string& target,
                              const fs::path& file) {
    const fs::path tmp = TemporaryBeside(file);
    if (!client.GetToFile(target, tmp).ok()) {
        RemoveQuietly(tmp);  // the client removes it too; a cancel may race its creation
        return -1;
    }
    std::error_code ec;
    fs::rename(tmp, file, ec);
    if (ec) {
        RemoveQuietly(tmp);
        return -1;
    }
    return 0;
}

int UpdateCheck::FetchVersion(const std::string& target, const fs::path& file) {
    return DownloadFile(versions_, target, file);
}

UpdateOutcome UpdateCheck::Run() {
    UpdateOutcome out;
    const auto fail = [&out](int code) {
        out.code = code;
        return out;
    };
    std::error_code ec;
    fs::create_directories(in_.program / "update", ec);

    const fs::path au = UpdaterVersionFile(in_.program);
    const std::string au_target = "/lomarin/update/AutoUpdate/version.txt";
    // A failed first fetch is tried once more, unless the failure came from a cancel, where a
    // retry would only delay the shutdown.
    if (FetchVersion(au_target, au) != 0 &&
        (versions_.IsCancelled() || FetchVersion(au_target, au) != 0)) {
        return fail(UPDATE_FAIL_UPDATER_VERSION_FETCH);
    }
    const VersionFileRead updater = ReadVersionFile(au);
    if (updater.status == VersionFileRead::Status::CannotOpen) {
        return fail(UPDATE_FAIL_VERSION_FILE_UNREADABLE);
    }
    if (updater.status != VersionFileRead::Status::Ok) {
        return fail(UPDATE_FAIL_UPDATER_VERSION_FORM);
    }
    // Equal numbers skip the installation. When an installation fails, the run stops here, so
    // newer data is not reported while the updater is still the old one.
    if (updater.version > in_.updater_version) {
        if (const int code = InstallUpdater(updater.version); code != 0) {
            return fail(code);
        }
    }

    const fs::path data = DataVersionFile(in_.program);
    if (FetchVersion("/lomarin/update/" + in_.subject_key + "/version.txt", data) != 0) {
        return fail(UPDATE_FAIL_DATA_VERSION);
    }
    const VersionFileRead server = ReadVersionFile(data);
    if (server.status != VersionFileRead::Status::Ok) {
        return fail(UPDATE_FAIL_DATA_VERSION);
    }
    out.checked = true;
    // With local version 100, a server version of 101 gives true and 100 gives false; checked is
    // true in both cases.
    out.newer_data = in_.data_version < server.version;
    return out;
}

int UpdateCheck::InstallUpdater(long version) {
    std::error_code ec;
    const fs::path updater = DownloadedUpdater(in_.program);
    fs::create_directories(updater.parent_path(), ec);
    const fs::path tmp = TemporaryBeside(updater);
    const fs::path tmp_sig = TemporaryBeside(SignatureOf(updater));
    // Shared by the failure exits. A temporary file that was already renamed or never created is
    // simply not found, which is harmless.
    const auto drop = [&] {
        RemoveQuietly(tmp);
        RemoveQuietly(tmp_sig);
    };
    const std::string target = "/lomarin/update/AutoUpdate/AutoUpdate.exe";
    if (!programs_.GetToFile(target, tmp).ok()) {
        drop();
        return UPDATE_FAIL_UPDATER_FETCH;
    }
    // A signature that cannot be had is a missing signature: the updater does not verify.
    if (!versions_.GetToFile(target + ".sig", tmp_sig).ok() || !in_.settings.key ||
        !plat::crypto::VerifyEd25519File(*in_.settings.key, tmp, tmp_sig, in_.settings.max_bytes)) {
        drop();
        return UPDATE_FAIL_UPDATER_UNVERIFIED;
    }
    const fs::path installed = InstalledUpdater(in_.program);
    // The pair was verified under its temporary names, so it may take its final names only now. If
    // the first rename fails the second is skipped, and ec carries the failure to the test below.
    fs::rename(tmp, updater, ec);
    if (!ec) {
        fs::rename(tmp_sig, SignatureOf(updater), ec);
    }
    // The signature goes first, so AutoUpdate.Exe never stands beside another one's signature
    // as a pair that verifies.
    if (ec || !CopyReplacing(SignatureOf(updater), SignatureOf(installed), kDataMode) ||
        !CopyReplacing(updater, installed, kProgramMode)) {
        drop();
        return UPDATE_FAIL_UPDATER_FETCH;
    }
    // The version is recorded last, because a number stored before a failed copy would claim an
    // updater that is not installed. The callback may be empty.
    if (in_.record_updater) {
        in_.record_updater(version);
    }
    return 0;
}

bool InstalledUpdaterVerifies(const fs::path& program, const UpdateSettings& settings) {
    const fs::path installed = UpdateCheck::InstalledUpdater(program);
    // The key is optional and is dereferenced in the next operand, so this test must come first;
    // without a key the answer is false.
    return settings.key &&
           plat::crypto::VerifyEd25519File(*settings.key, installed,
                                           UpdateCheck::SignatureOf(installed), settings.max_bytes);
}
