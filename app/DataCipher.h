#pragma once
// The data-file cipher: AES in electronic-codebook mode over whole 16-byte blocks, no header, no
// length field. Course files, demonstration scripts, the catalogue and contact.dat use it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class DataCipher {
public:
    // key_len must be 16, 24 or 32; key holds at least key_len bytes.
    DataCipher(int key_len, const char* key);
    ~DataCipher();
    DataCipher(const DataCipher&) = delete;
    DataCipher& operator=(const DataCipher&) = delete;

    void ExpandKey();
    void EncryptBlock(const unsigned char* in, unsigned char* out);
    void DecryptBlock(const unsigned char* in, unsigned char* out);

    // Whole buffers. Encrypt pads a last partial block with zero bytes; Decrypt drops a last
    // partial block and reports it through `complete`.
    std::string Encrypt(std::string_view plain);
    std::string Decrypt(std::string_view cipher, bool* complete = nullptr);

private:
    struct Contexts;
    int Nb = 4;
    int Nk = 4;
    int Nr = 10;
    unsigned char key_[32] = {};
    std::unique_ptr<Contexts> ctx_;
};

// The key every data file of an installation is enciphered with: cfg.ini [Security] DataKey of
// the program folder when it holds 16, 24 or 32 characters, else the installation default.
// Never written to the trace log.
std::string DataFileKey(const std::filesystem::path& program_folder);

// The installation default of the data-file key.
extern const char* const kDefaultDataFileKey;

// A cipher object made with the key of program_folder: DataFileKey, read once for the folder and
// kept until a cipher of another folder is made.
std::unique_ptr<DataCipher> MakeDataFileCipher(const std::filesystem::path& program_folder);

// Paths are the program's own native paths. Return 1 on success, 0 on failure as the callers
// expect: a missing input writes nothing; DecryptDataFile also returns 0 when the input is not a
// whole number of blocks, after writing every whole block.
int EncryptDataFile(const std::filesystem::path& in, const std::filesystem::path& out,
                    DataCipher* cipher);
int DecryptDataFile(const std::filesystem::path& in, const std::filesystem::path& out,
                    DataCipher* cipher);

// Walk a folder tree. Only entries whose names match `pattern` ("*.*", "*", "*.txt", ...) are
// taken, sub-folders included. Encrypt replaces the extension by new_ext, Decrypt appends it.
int EncryptDataFolder(const std::filesystem::path& folder, std::string_view pattern,
                      std::string_view new_ext, DataCipher* cipher);
int DecryptDataFolder(const std::filesystem::path& folder, std::string_view pattern,
                      std::string_view new_ext, DataCipher* cipher);
