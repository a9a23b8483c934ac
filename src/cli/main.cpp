// verdanex-cli: the editor's saves from the shell.
#include <iostream>

#include "Cli.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return cli::RunCli(arguments, {std::cin, std::cout, std::cerr});
}
