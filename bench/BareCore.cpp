// The yardstick of a command's start-up (scripts/bench-batch.sh): a bare
// Qt Core program that prints one line, as a command does.

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    std::puts("Fx= 26.49 Kgf");
    return 0;
}
