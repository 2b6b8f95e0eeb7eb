// The test main dismisses any real dialog and fails the test that opened it.

#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(RealDialogGuard, AMessageBoxFailsTheTestInsteadOfBlockingIt)
{
    EXPECT_NONFATAL_FAILURE(
        {
            QMessageBox box;
            box.setText(QStringLiteral("blocking?"));
            box.exec();
        },
        "a real dialog opened");
}

}  // namespace
