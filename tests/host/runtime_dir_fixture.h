#pragma once
// Gives each test its own runtime folder (XDG_RUNTIME_DIR), so window
// endpoints and locks of tests running side by side never meet. Child
// processes inherit it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

namespace kelmar {

class RuntimeDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(runtimeDir_.isValid());
    hadOld_ = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    old_ = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtimeDir_.path().toUtf8());
  }
  void TearDown() override {
    if (hadOld_) {
      qputenv("XDG_RUNTIME_DIR", old_);
    } else {
      qunsetenv("XDG_RUNTIME_DIR");
    }
  }

  std::string RuntimeDir() const { return runtimeDir_.path().toStdString(); }

 private:
  QTemporaryDir runtimeDir_;
  bool hadOld_ = false;
  QByteArray old_;
};

}  // namespace kelmar
