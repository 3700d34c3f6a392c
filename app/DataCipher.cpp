/*
 * Enciphers and deciphers buffers, files and folder trees with AES through OpenSSL. A DataCipher
 * prepares one context for each direction when it is made, and Encrypt and Decrypt then push the
 * data through them in 16-byte blocks. The file functions read a whole file, transform it and
 * write the result; the folder functions do so for each matching file of a tree.
 * MakeDataFileCipher supplies ciphers with the key of a program folder, cached under a lock. The
 * cipher object itself has no lock, and its contexts are shared by its calls, so threads should
 * each use their own.
 */
#include "app/DataCipher.h"

#include <fnmatch.h>
#include <openssl/evp.h>

#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/base/AtomicFile.h"
#include "platform/base/IniFile.h"
#include "platform/base/Text.h"

namespace fs = std::filesystem;

// Its length must stay 16, 24 or 32: DataFileKey returns it unchecked, and the DataCipher
// constructor throws on any other length.
const char* const kDefaultDataFileKey = "9070359170239059";

struct DataCipher::Contexts {
    EVP_CIPHER_CTX* enc = nullptr;
    EVP_CIPHER_CTX* dec = nullptr;
    // EVP_CIPHER_CTX_free accepts null, so this also cleans up when ExpandKey throws after making
    // just one context.
    ~Contexts() {
        EVP_CIPHER_CTX_free(enc);
        EVP_CIPHER_CTX_free(dec);
    }
};

namespace {

// nk is the key length in 32-bit words, so 6 means 192 bits. The default case serves 4, the one
// other value the constructor sets.
const EVP_CIPHER* CipherFor(int nk) {
    switch (nk) {
        case 6:
            return EVP_aes_192_ecb();
        case 8:
            return EVP_aes_256_ecb();
        default:
            return EVP_aes_128_ecb();
    }
}

}  // namespace

DataCipher::DataCipher(int key_len, const char* key) {
    switch (key_len) {
        case 16:
            Nk = 4, Nr = 10;
            break;
        case 24:
            Nk = 6, Nr = 12;
            break;
        case 32:
            Nk = 8, Nr = 14;
            break;
        default:
            throw std::invalid_argument("data-file key must be 16, 24 or 32 bytes");
    }
    // Reached with a checked length, so the copy fits the 32 bytes of key_. The key needs no
    // terminating zero, and the caller may release it afterwards.
    std::memcpy(key_, key, static_cast<std::size_t>(key_len));
    ExpandKey();
}

// Defined here because the unique_ptr needs the complete Contexts type to destroy it, and the
// header just declares that type.
DataCipher::~DataCipher() = default;

void DataCipher::ExpandKey() {
    ctx_ = std::make_unique<Contexts>();
    ctx_->enc = EVP_CIPHER_CTX_new();
    ctx_->dec = EVP_CIPHER_CTX_new();
    if (!ctx_->enc || !ctx_->dec ||
        EVP_EncryptInit_ex(ctx_->enc, CipherFor(Nk), nullptr, key_, nullptr) != 1 ||
        EVP_DecryptInit_ex(ctx_->dec, CipherFor(Nk), nullptr, key_, nullptr) != 1) {
        throw std::runtime_error("AES is not available");
    }
    // Padding must be off: with it, OpenSSL holds back the last deciphered block until a final
    // call, so DecryptBlock would not deliver its own block.
    EVP_CIPHER_CTX_set_padding(ctx_->enc, 0);
    EVP_CIPHER_CTX_set_padding(ctx_->dec, 0);
}

// Both buffers hold 16 bytes. A full block goes in and comes out on each call, so no final call is
// needed and the context is ready for the next block.
void DataCipher::EncryptBlock(const unsigned char* in, unsigned char* out) {
    int len = 0;
    EVP_EncryptUpdate(ctx_->enc, out, &len, in, 16);
}

void DataCipher::DecryptBlock(const unsigned char* in, unsigned char* out) {
    int len = 0;
    EVP_DecryptUpdate(ctx_->dec, out, &len, in, 16);
}

std::string DataCipher::Encrypt(std::string_view plain) {
    std::string out;
    // Rounds up to whole blocks: 17 bytes give 32, 16 stay 16, and 0 stay 0. The true length is
    // not stored, so deciphering those 32 bytes returns the 17 followed by 15 zero bytes.
    out.resize((plain.size() + 15) / 16 * 16);
    unsigned char block[16];
    for (std::size_t off = 0; off < plain.size(); off += 16) {
        std::size_t n = std::min<std::size_t>(16, plain.size() - off);
        // Cleared for each block, so that a short last one is filled with zeros and not with bytes
        // of the block before.
        std::memset(block, 0, sizeof block);
        std::memcpy(block, plain.data() + off, n);
        EncryptBlock(block, reinterpret_cast<unsigned char*>(out.data() + off));
    }
    return out;
}

std::string DataCipher::Decrypt(std::string_view cipher, bool* complete) {
    // Rounds down: 40 bytes give 32, and `complete` becomes false. Empty input counts as complete.
    std::size_t whole = cipher.size() / 16 * 16;
    std::string out;
    out.resize(whole);
    for (std::size_t off = 0; off < whole; off += 16) {
        DecryptBlock(reinterpret_cast<const unsigned char*>(cipher.data() + off),
                     reinterpret_cast<unsigned char*>(out.data() + off));
    }
    if (complete) {
        *complete = whole == cipher.size();
    }
    return out;
}

std::string DataFileKey(const fs::path& program_folder) {
    plat::IniFile ini;
    if (ini.Load(program_folder / "cfg.ini")) {
        std::string key = ini.GetString("Security", "DataKey", "");
        // A key of another length is ignored, not cut or padded, so the constructor does not throw
        // over a bad setting.
        if (key.size() == 16 || key.size() == 24 || key.size() == 32) {
            return key;
        }
    }
    return kDefaultDataFileKey;
}

namespace {

// The key read last and the folder it was read for: the first cipher of a folder reads its
// cfg.ini, the later ones reuse the key; a cipher of another folder reads that folder's key in
// its place. Ciphers are made on the UI thread and on workers alike.
struct DataKeyCache {
    std::mutex mutex;
    std::string folder;  // empty until a key was read
    std::string key;
};

std::string CachedDataFileKey(const fs::path& program_folder) {
    static DataKeyCache cache;
    // Held while cfg.ini is read as well, so that no other thread sees the key of one folder
    // paired with the name of another.
    std::lock_guard<std::mutex> lock(cache.mutex);
    // Without a folder (cfg.ini of the working folder) the key is read each time.
    if (cache.folder.empty() || cache.folder != program_folder.string()) {
        // The key comes first: should reading it throw, the old folder and key still belong
        // together. A later change to cfg.ini goes unnoticed while the folder stays the same.
        cache.key = DataFileKey(program_folder);
        cache.folder = program_folder.string();
    }
    return cache.key;
}

}  // namespace

std::unique_ptr<DataCipher> MakeDataFileCipher(const fs::path& program_folder) {
    std::string key = CachedDataFileKey(program_folder);
    return std::make_unique<DataCipher>(static_cast<int>(key.size()), key.data());
}

namespace {

int TransformFile(const fs::path& in, const fs::path& out, DataCipher* cipher, bool encrypt) {
    // The input is read in full before the output is opened, so both paths may name the same file,
    // and an unreadable input leaves an existing output untouched.
    std::optional<std::string> data = plat::ReadFile(in);
    if (!data) {
        return 0;
    }
    std::ofstream dst(out, std::ios::binary | std::ios::trunc);
    if (!dst) {
        return 0;
    }
    bool complete = true;
    std::string result = encrypt ? cipher->Encrypt(*data) : cipher->Decrypt(*data, &complete);
    dst.write(result.data(), static_cast<std::streamsize>(result.size()));
    // Closed before the check, so that a write error that shows up on flushing also gives 0.
    dst.close();
    if (!dst) {
        return 0;
    }
    return complete ? 1 : 0;
}

template <typename OnFile>
void WalkFolder(const fs::path& folder, std::string_view pattern, OnFile on_file) {
    std::error_code ec;
    std::string pat(pattern);
    if (pat == "*.*") {
        pat = "*";  // as the system's search: "*.*" matches names without a dot too
    }
    // The listing is finished before on_file runs, so files it creates in this folder are not
    // picked up in the same pass.
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        entries.push_back(*it);
    }
    for (const auto& e : entries) {
        std::string name = e.path().filename().string();
        // The pattern also applies to folder names: with "*.txt" a folder "sub" is not entered.
        // Case is ignored.
        if (fnmatch(pat.c_str(), name.c_str(), FNM_CASEFOLD) != 0) {
            continue;
        }
        // Links are passed over, which keeps the walk inside the tree and out of cycles.
        if (e.is_symlink(ec)) {
            continue;
        }
        if (e.is_directory(ec)) {
            WalkFolder(e.path(), pattern, on_file);
        } else {
            on_file(e.path());
        }
    }
}

}  // namespace

int EncryptDataFile(const fs::path& in, const fs::path& out, DataCipher* cipher) {
    return TransformFile(in, out, cipher, true);
}

int DecryptDataFile(const fs::path& in, const fs::path& out, DataCipher* cipher) {
    return TransformFile(in, out, cipher, false);
}

int EncryptDataFolder(const fs::path& folder, std::string_view pattern, std::string_view new_ext,
                      DataCipher* cipher) {
    WalkFolder(folder, pattern, [&](const fs::path& p) {
        std::string s = p.filename().string();
        // Cuts at the last dot, so "a.b.txt" with ".dat" becomes "a.b.dat"; a name without a dot
        // just gets new_ext added. new_ext must bring its own dot.
        auto dot = s.rfind('.');
        if (dot != std::string::npos) {
            s.resize(dot);
        }
        s += new_ext;
        EncryptDataFile(p, p.parent_path() / s, cipher);
    });
    return 1;
}

int DecryptDataFolder(const fs::path& folder, std::string_view pattern, std::string_view new_ext,
                      DataCipher* cipher) {
    WalkFolder(folder, pattern, [&](const fs::path& p) {
        // The old extension stays: "a.dat" with ".txt" becomes "a.dat.txt".
        DecryptDataFile(p, p.parent_path() / (p.filename().string() + std::string(new_ext)),
                        cipher);
    });
    return 1;
}
